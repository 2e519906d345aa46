/*
 * Runs the whole program start, StartUp::Main, in the test's own folder and checks what it leaves
 * behind. Each test first puts files, a held lock or a broken configuration there, then calls Main
 * and reads back the log, the folder listing, the StartUp globals, the login window, the recorded
 * message boxes and the count of program ends. The clock is frozen, so log stamps and the name of
 * today's log are known in advance. Main keeps forms and the instance lock alive after it returns,
 * so a test calling it repeatedly must release both in between.
 */
#include "core/ConfigFile.h"
#include "core/StartUp.h"
#include "core/frmLogin.h"
#include "core/lib_File.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <functional>

using testenv::ProgramTest;

class StartUpTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Fixes today's log name as 260304.log and each stamp as [260304-050607.007]; the 7
        // milliseconds are padded to three digits.
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 7)); });
        // The pause hook does nothing here, so the test whose folder can never be made does not
        // sit through real waits. It is set outside the fixture object, hence the reset in
        // TearDown.
        lib_File::SetMakeDirectoryPauseForTest([](double) {});
    }
    void TearDown() override
    {
        lib_File::SetMakeDirectoryPauseForTest({});
        ProgramTest::TearDown();
    }
    // Daily logs of the channel for days 1..n of January 2025.
    void oldLogs(const QString& channel, int n)
    {
        // The day is padded to two digits, so day 3 of "_XmlHttp" becomes 250103_XmlHttp.log and
        // sorting by name is sorting by date.
        for (int d = 1; d <= n; ++d) testenv::WriteFile(path(QString("2501%1%2.log").arg(d, 2, 10, QChar('0')).arg(channel)), "x");
    }
    QStringList files(const QString& pattern) const
    {
        return QDir(folder()).entryList({pattern}, QDir::Files, QDir::Name);
    }
    QStringList everything() const
    {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
};

TEST_F(StartUpTest, NormalStartSetsTheStateWritesTwoLinesAndShowsTheLogin)
{
    // Must hold before Main runs, or the later check that the folder exists would not show that
    // Main made it.
    ASSERT_FALSE(QDir(path("menu_img")).exists());
    StartUp::Main();

    const QString stamp = "[260304-050607.007]";
    EXPECT_TRUE(log().startsWith(stamp + QString(40, '=') + "\r\n" + stamp + "Version: 1.0.0.0 #14\r\n"))
        << log().toStdString();
    // After them only the login window's own line.
    EXPECT_EQ(log().count("\r\n"), 3);
    EXPECT_TRUE(log().endsWith(stamp + "  [frmLogin→Form_Activate] Enter\r\n"));

    EXPECT_TRUE(QDir(path("menu_img")).exists());
    EXPECT_EQ(StartUp::g_ResumeOnError, -1);
    EXPECT_EQ(StartUp::g_LoginSeparator, QString("◈"));
    EXPECT_EQ(StartUp::g_TokenSeparator, QString("◈"));
    EXPECT_EQ(StartUp::g_SkinFolder, folder() + "/skin");
    EXPECT_EQ(StartUp::g_SoundFolder, folder() + "/sound");
    EXPECT_EQ(StartUp::g_MenuImgFolder, folder() + "/menu_img");
    EXPECT_EQ(StartUp::g_Version, QString("1.0.0.0 #14"));
    ASSERT_TRUE(StartUp::g_Settings);
    EXPECT_EQ(StartUp::g_Settings->path(), folder() + "/Quenal.cfg");
    EXPECT_GT(StartUp::g_TwipsPerPixelX, 0);
    EXPECT_GT(StartUp::g_TwipsPerPixelY, 0);
    EXPECT_EQ(StartUp::g_TwipsPerPixelXCopy, StartUp::g_TwipsPerPixelX);
    EXPECT_EQ(StartUp::g_TwipsPerPixelYCopy, StartUp::g_TwipsPerPixelY);
    // The login has not run yet.
    EXPECT_TRUE(StartUp::g_BaseUrl.isEmpty());
    EXPECT_TRUE(StartUp::g_ShopID.isEmpty());
    EXPECT_TRUE(StartUp::g_Password.isEmpty());

    ASSERT_TRUE(platform::Forms::exists<frmLogin>());
    auto& login = platform::Forms::get<frmLogin>();
    EXPECT_TRUE(login.isVisible());
    // Already false because the first activation ran inside Main, which is also where the
    // Form_Activate line in the log comes from.
    EXPECT_FALSE(login.m_FirstActivated);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ended, 0);
}

// The file inside must survive with its content, which rules out a start that empties or recreates
// the folder.
TEST_F(StartUpTest, ExistingPictureFolderIsLeftAsItIs)
{
    QDir(folder()).mkdir("menu_img");
    testenv::WriteFile(path("menu_img/12.png"), "keep");
    StartUp::Main();
    EXPECT_EQ(testenv::ReadFile(path("menu_img/12.png")), QString("keep"));
}

TEST_F(StartUpTest, PictureFolderThatCannotBeMadeIsLoggedAndTheStartGoesOn)
{
    // A file where the folder should be: the folder can never be made.
    testenv::WriteFile(path("menu_img"), "not a folder");
    StartUp::Main();
    const QStringList lines = testenv::LogEntries(log());
    // Four lines keep the checks apart: with exactly four, the error is at index 0 and size - 3 is
    // index 1, the separator. It is an ASSERT because the indexing below needs them.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("e)lib_File->MakeDirectory(strPathName:=" + folder() + "/menu_img)")) << lines[0].toStdString();
    EXPECT_EQ(lines.count(lines[0]), 1);   // its own line, once
    EXPECT_EQ(lines[lines.size() - 3], QString(40, '='));
    EXPECT_EQ(lines[lines.size() - 2], "Version: 1.0.0.0 #14");
    EXPECT_EQ(lines.last(), "  [frmLogin→Form_Activate] Enter");
    EXPECT_FALSE(log().contains("e)StartUp"));   // start-up itself did not fail
    EXPECT_EQ(testenv::ReadFile(path("menu_img")), QString("not a folder"));
    EXPECT_TRUE(platform::Forms::get<frmLogin>().isVisible());
    EXPECT_EQ(ended, 0);
}

TEST_F(StartUpTest, PruningKeepsTheNewest21OfEveryDailyLogFamily)
{
    // The empty name is the main log, and "1" gives names such as 2501011.log, where the digit
    // follows the date directly.
    const QStringList families = {"", "_XmlHttp", "_WinHttp", "_WinHttp_1", "_WinHttp_3", "1"};
    for (const QString& f : families) oldLogs(f, 30);
    // Not daily logs of a family: left as they are, however many there are.
    QStringList others = {"Quenal.cfg", "notes.txt", "25010.log", "250101_Backup.log", "250101.log.old"};
    for (int d = 1; d <= 30; ++d) others << QString("2501%1.txt").arg(d, 2, 10, QChar('0'));
    for (const QString& o : others) testenv::WriteFile(path(o), "x");
    StartUp::Main();

    for (const QString& f : families) {
        SCOPED_TRACE(f.toStdString());
        const QStringList left = files("??????" + f + ".log");
        // Today's file counts among the 21 newest, the main log's (just written) and the others'
        // still to come alike.
        EXPECT_EQ(left.first(), "250111" + f + ".log");
        // Days 11 to 30 are 20 files. The main log adds 260304.log and reaches 21; the other
        // families have no file for today yet, so they stop at 20.
        if (f.isEmpty()) {
            ASSERT_EQ(left.size(), 21);
            EXPECT_EQ(left.last(), QString("260304.log"));
        } else {
            ASSERT_EQ(left.size(), 20);
            EXPECT_EQ(left.last(), "250130" + f + ".log");
        }
    }
    const QStringList all = everything();
    for (const QString& o : others) EXPECT_TRUE(all.contains(o)) << o.toStdString();
}

TEST_F(StartUpTest, SecondInstanceIsRefusedAndTouchesNothing)
{
    // More than the 21 that pruning keeps, so a refused instance that still pruned would show up
    // in the folder listing.
    oldLogs("", 25);
    QLockFile first(platform::InstanceLockPath(folder()));
    ASSERT_TRUE(first.tryLock(0));
    // Taken after the lock is held, so that any lock file is in both listings. The later
    // comparison is in name order and expects today's log to come last.
    const QStringList before = everything();

    StartUp::Main();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("이미 실행중이어서 종료합니다!"));
    EXPECT_EQ(boxes[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(boxes[0].title, platform::AppTitle());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log(), QString("[260304-050607.007]이미 실행중이어서 종료합니다!\r\n"));

    // Only today's main log is new: no picture folder, no pruning, no configuration, no window.
    EXPECT_EQ(everything(), QStringList(before) << "260304.log");
    EXPECT_FALSE(StartUp::g_Settings);
    EXPECT_TRUE(StartUp::g_Version.isEmpty());
    EXPECT_FALSE(platform::Forms::exists<frmLogin>());
    // The first instance still holds its lock.
    EXPECT_TRUE(first.isLocked());
}

TEST_F(StartUpTest, BrokenConfigurationFileStillStartsAndTheLoginFallsBackToTheLocalHost)
{
    // The make function receives the configuration path and puts the broken state there; the
    // missing case leaves it absent.
    struct Case { const char* name; std::function<void(const QString&)> make; QString host; };
    const Case cases[] = {
        {"missing", [](const QString&) {}, "127.0.0.1"},
        {"a folder in its place", [](const QString& p) { QDir().mkpath(p); }, "127.0.0.1"},
        {"bytes that are no text", [](const QString& p) { testenv::WriteFile(p, QByteArray("\xff\xfe\0\0[Server\n\x80Host=", 17)); },
         "127.0.0.1"},
        {"a server line without a section", [](const QString& p) { testenv::WriteFile(p, "Host=elsewhere\n"); }, "127.0.0.1"},
        {"a blank host", [](const QString& p) { testenv::WriteFile(p, "[Server]\nHost=   \n"); }, "127.0.0.1"},
    };
    for (const auto& c : cases) {
        // The previous round's window and lock are still held in this process. Without these two
        // releases the next Main would be refused as a second instance, and an old login window
        // could pass for a new one.
        platform::Forms::clear();
        platform::ReleaseInstanceLockForTest();
        // Clears the case that put a folder at this path; the plain remove that follows clears the
        // cases that wrote a file.
        QDir(path("Quenal.cfg")).removeRecursively();
        QFile::remove(path("Quenal.cfg"));
        // With the clock frozen, each round logs to the same name, so an old file would let the
        // checks below pass on an earlier round's lines.
        QFile::remove(path("260304.log"));
        c.make(path("Quenal.cfg"));

        StartUp::Main();
        EXPECT_TRUE(log().startsWith("[260304-050607.007]" + QString(40, '=') + "\r\n")) << c.name;
        EXPECT_TRUE(log().contains("Version: 1.0.0.0 #14\r\n")) << c.name;
        ASSERT_TRUE(platform::Forms::exists<frmLogin>()) << c.name;
        EXPECT_TRUE(platform::Forms::get<frmLogin>().isVisible()) << c.name;
        EXPECT_EQ(frmLogin::ServerHost(), c.host) << c.name;
        EXPECT_TRUE(boxes.empty()) << c.name;
        EXPECT_EQ(ended, 0) << c.name;
    }
}
