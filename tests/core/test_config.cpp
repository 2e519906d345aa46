// The configuration file through the configuration component and through ReadINI/WriteINI.
#include "core/ConfigFile.h"
#include "core/ErrorScope.h"
#include "core/lib_INI.h"
#include "core/lib_misc.h"
#include "platform/Clock.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFile>

using lib_INI::ReadINI;
using lib_INI::WriteINI;
using testenv::ProgramTest;

class Config : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0, 0)); });
        // Loading a path whose file does not exist yet is no error and creates nothing.
        cfg.LoadFile(path("Quenal.cfg"));
    }
    lib_config::ConfigFile cfg;
};

TEST_F(Config, FirstStartReadsDefaultsAndTheFirstWriteCreatesTheFile)
{
    EXPECT_EQ(cfg.ReadValue("SetTVR", "JobNO", "0"), QString("0"));
    EXPECT_TRUE(lib_misc::ToBoolean(cfg.ReadValue("SetBK", "bold_empty_table", "True")));
    EXPECT_EQ(lib_misc::ToLong(cfg.ReadValue("SetTO", "menuset", "0")), 0);
    EXPECT_EQ(cfg.ReadValue("Set", "WaittingTableYN", "N"), QString("N"));
    // Reading must not create the file; the first write does.
    EXPECT_FALSE(QFile::exists(path("Quenal.cfg")));

    cfg.WriteValue("SetTVR", "JobNO", 3);
    // The whole content is compared: no blanks around the equals sign, and CR LF after each line.
    EXPECT_EQ(testenv::ReadFile(path("Quenal.cfg")), QString("[SetTVR]\r\nJobNO=3\r\n"));
    EXPECT_EQ(lib_misc::ToLong(cfg.ReadValue("SetTVR", "JobNO", "0")), 3);
}

TEST_F(Config, ComponentAndDirectAccessSeeEachOtherAtOnce)
{
    const QString lower = path("quenal.cfg");   // how some windows spell the same file
    cfg.WriteValue("Set", "AutoCancelWait", 1);
    // Neither side may keep an old copy of the values: a write through one is read through the
    // other without loading again.
    EXPECT_EQ(ReadINI("Set", "AutoCancelWait", lower), QString("1"));

    WriteINI("Set", "AutoCancelWait", "0", lower);
    // The default "7" is neither of the values written, so a fallback to it would show.
    EXPECT_EQ(cfg.ReadValue("Set", "AutoCancelWait", "7"), QString("0"));

    cfg.WriteValue("SetTVR", "JobNO", -5);
    EXPECT_EQ(ReadINI("SetTVR", "JobNO", lower), QString("-5"));
    // On a file system that tells letter case apart, the two spellings could have made two files.
    // The writes must find the existing file by its name in either spelling.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"Quenal.cfg"});
}

TEST_F(Config, StoredTruthValueReadsBackAsTheSameTruthValueAndAsAWholeNumber)
{
    // True comes twice, with false between, so each write has to replace what the one before it
    // stored.
    for (bool v : {true, false, true}) {
        cfg.WriteValue("SetBK", "bold_empty_table", v);
        // The default is the opposite of the stored value, so a read that fell back to it would
        // fail the check.
        EXPECT_EQ(lib_misc::ToBoolean(cfg.ReadValue("SetBK", "bold_empty_table", v ? "False" : "True")), v);
        EXPECT_EQ(lib_misc::ToBoolean(ReadINI("SetBK", "bold_empty_table", cfg.path())), v);
    }
    // A check box stores its close setting as a truth value or as 0/1: both read as the whole
    // number the detail windows compare with, and as the exact "1" the direct readers look for.
    cfg.WriteValue("Set", "AutoCancelTO", true);
    // A stored true must come back as 1. ToLong turns the word "True" into -1, so storing the word
    // would break the comparison with 1.
    EXPECT_EQ(lib_misc::ToLong(cfg.ReadValue("Set", "AutoCancelTO", "0")), 1);
    EXPECT_EQ(ReadINI("Set", "AutoCancelTO", cfg.path()), QString("1"));
    cfg.WriteValue("Set", "AutoCancelTO", false);
    EXPECT_EQ(lib_misc::ToLong(cfg.ReadValue("Set", "AutoCancelTO", "1")), 0);
    cfg.WriteValue("Set", "AutoCancelTO", 1);
    EXPECT_EQ(lib_misc::ToLong(cfg.ReadValue("Set", "AutoCancelTO", "0")), 1);
    EXPECT_TRUE(lib_misc::ToBoolean(cfg.ReadValue("Set", "AutoCancelTO", "0")));

    // Values written as words by an earlier program read the same way.
    WriteINI("SetBK", "bold_empty_table", "False", cfg.path());
    EXPECT_FALSE(lib_misc::ToBoolean(cfg.ReadValue("SetBK", "bold_empty_table", "True")));
    WriteINI("SetBK", "bold_empty_table", "True", cfg.path());
    EXPECT_TRUE(lib_misc::ToBoolean(cfg.ReadValue("SetBK", "bold_empty_table", "False")));
}

TEST_F(Config, TextLiteralsAreStoredAsText)
{
    // In C++ a string literal converts to bool more readily than to a class such as QString. If a
    // bool overload took the literal, "Y" would be stored as a truth value instead of as text.
    cfg.WriteValue("Set", "WaittingTableYN", "Y");
    EXPECT_EQ(cfg.ReadValue("Set", "WaittingTableYN", "N"), QString("Y"));
}

TEST_F(Config, EmptyValueYieldsTheDefaultThroughTheComponentAndEmptyThroughReadINI)
{
    testenv::WriteFile(path("Quenal.cfg"), "[SetBK]\r\nbold_empty_table=\r\n");
    EXPECT_EQ(cfg.ReadValue("SetBK", "bold_empty_table", "True"), QString("True"));
    // ReadINI gives the same empty text for an empty value, an absent key and an absent file. A
    // caller that needs a default has to go through the component.
    EXPECT_EQ(ReadINI("SetBK", "bold_empty_table", cfg.path()), QString(""));
    EXPECT_EQ(ReadINI("SetBK", "absent", cfg.path()), QString(""));
    EXPECT_EQ(ReadINI("Nope", "absent", path("no-such.cfg")), QString(""));
}

TEST_F(Config, BrokenFilesReadAsDefaultsAndStillTakeWrites)
{
    // The first entry begins with a NUL byte. QByteArrayLiteral takes its length from the literal,
    // whereas the plain constructor would stop at that NUL and leave an empty array.
    const QByteArray broken[] = {
        QByteArrayLiteral("\x00\x01\xff\xfe[[[==\x00\n\r\r\n]]]\xc3"),
        QByteArray("[SetTVR]\r\nJobNO=\xff\xfe\r\n"),
    };
    for (const QByteArray& b : broken) {
        testenv::WriteFile(path("Quenal.cfg"), b);
        EXPECT_EQ(lib_misc::ToLong(cfg.ReadValue("SetTVR", "JobNO", "0")), 0);
        // The write has to put the key where both readers find it, even though the text around it
        // cannot be parsed.
        cfg.WriteValue("SetTVR", "JobNO", 2);
        EXPECT_EQ(cfg.ReadValue("SetTVR", "JobNO", "0"), QString("2"));
        EXPECT_EQ(ReadINI("SetTVR", "JobNO", cfg.path()), QString("2"));
    }
}

TEST_F(Config, FailedWriteRaisesToTheCallersHandlerWhichLogsIt)
{
    QDir(folder()).mkdir("Quenal.cfg");   // the file's place is taken by a folder
    {
        ErrorScope eh("frmMain", "lblTerminate_Click");
        eh.on(1, [&] { cfg.WriteValue("SetTVR", "JobNO", 1); });
        EXPECT_TRUE(eh.failed());
    }
    {
        // A fresh scope is needed because a scope logs only its first failure until it is
        // re-armed. The direct write must raise the same error 75 as the component.
        ErrorScope eh("frmZZimLoading", "Form_Load");
        eh.on(7, [&] { WriteINI("Set", "AutoCancelWait", "0", path("quenal.cfg")); });
    }
    const QString text = log("");
    EXPECT_TRUE(text.contains("e)frmMain->lblTerminate_Click[Erl:=1, Eno:=75]\r\n   Path/File access error")) << text.toStdString();
    EXPECT_TRUE(text.contains("e)frmZZimLoading->Form_Load[Erl:=7, Eno:=75]\r\n   Path/File access error"));
    // Reading differs from writing: with a folder in the file's place it raises nothing and yields
    // the default.
    EXPECT_EQ(cfg.ReadValue("SetTVR", "JobNO", "0"), QString("0"));
}

TEST_F(Config, ComponentThatWasNeverLoadedFailsInsideItsCaller)
{
    lib_config::ConfigFile unbound;
    ErrorScope eh("frmMain", "Form_Load");
    QString v = "unchanged";
    // The error leaves ReadValue before the assignment happens, so v keeps its old text instead of
    // taking the default.
    eh.on(16, [&] { v = unbound.ReadValue("SetBK", "bold_empty_table", "True"); });
    eh.on(17, [&] { unbound.WriteValue("SetTVR", "JobNO", 1); });
    EXPECT_EQ(v, QString("unchanged"));
    // Both failed steps are counted, although the log gets a line for the first one only.
    EXPECT_EQ(eh.failures(), 2);
    EXPECT_TRUE(log("").contains("e)frmMain->Form_Load[Erl:=16, Eno:=91]"));
}

TEST_F(Config, TextServices)
{
    // The text goes into the component's own list unchanged; the two numbers leave no trace in it.
    cfg.LogText("E)frmMain->CMD_Click[Erl:=0, Eno:=5]\r\n   x", 3, 2);
    EXPECT_EQ(cfg.LoggedTexts(), QStringList{"E)frmMain->CMD_Click[Erl:=0, Eno:=5]\r\n   x"});
    EXPECT_EQ(log(""), QString());   // not the main log

    EXPECT_EQ(lib_config::ConfigFile::TrimAtNull(QString("미르칸.exe") + QChar(0) + "junk"), QString("미르칸.exe"));
    EXPECT_EQ(lib_config::ConfigFile::TrimAtNull("no nul"), QString("no nul"));
    // A Hangul syllable counts as three, its length in UTF-8: 2 + 3 = 5.
    EXPECT_EQ(lib_config::ConfigFile::AnsiLength("ab가"), 5);
    EXPECT_EQ(lib_config::ConfigFile::AnsiLength(""), 0);
}
