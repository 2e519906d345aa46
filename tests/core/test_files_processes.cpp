// Files, folders, running programs, keystrokes and the wait that keeps windows alive.
#include "core/ConfigFile.h"
#include "core/lib_File.h"
#include "core/lib_INI.h"
#include "core/lib_misc.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/Processes.h"
#include "platform/RunError.h"
#include "support/TestEnv.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <unistd.h>

using testenv::ProgramTest;

class Files : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0, 0)); });
        // Pauses are recorded instead of waited for; eleven of 500 ms would hold a test for 5.5
        // seconds.
        lib_File::SetMakeDirectoryPauseForTest([this](double ms) { pauses.push_back(ms); });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it must go before the fixture does. An
        // empty function brings the real wait back.
        lib_File::SetMakeDirectoryPauseForTest({});
        ProgramTest::TearDown();
    }
    std::vector<double> pauses;
};

TEST_F(Files, ExistenceTests)
{
    testenv::WriteFile(path("접수.wav"), "RIFF");
    QDir(folder()).mkdir("menu_img");
    // A path counts as a file or as a folder, never as both. Either kind of slash works as a
    // separator, also at the end of a folder's name, and an empty path is neither.
    struct Case { QString path; bool file, folder; };
    const Case cases[] = {
        {path("접수.wav"), true, false},
        {path("menu_img"), false, true},
        {path("menu_img") + "/", false, true},
        {path("menu_img") + "\\", false, true},
        {folder() + "\\접수.wav", true, false},
        {path("missing"), false, false},
        {QString(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lib_misc::IsFileExist(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(lib_File::FileExists(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(lib_File::FolderExists(c.path), c.folder) << c.path.toStdString();
    }
}

TEST_F(Files, MakeDirectoryCreatesEachMissingLevelWithARealPauseAfterEach)
{
    lib_File::SetMakeDirectoryPauseForTest({});   // this once, the real 500 ms wait
    QDir(folder()).mkdir("a");
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(lib_File::MakeDirectory(path("a/b/c")), QString());
    // Only "a" exists, so b and c are made with 500 ms after each: 1000 ms at least.
    EXPECT_GE(t.elapsed(), 1000);
    EXPECT_TRUE(QFileInfo(path("a/b/c")).isDir());
    EXPECT_EQ(log(""), QString());
}

TEST_F(Files, MakeDirectoryLevelsAndLimit)
{
    // Only levels that are missing cost a pause, and a slash at the end adds no level: "x/1/2/"
    // with x in place needs two. Each wanted path is new to its case or set up by it, because the
    // folder is not emptied in between.
    struct Case { QString existing, wanted; int pauses; QString deepestMade; };
    const Case cases[] = {
        {"", "menu_img", 1, "menu_img"},
        {"menu_img", "menu_img", 0, "menu_img"},
        {"x", "x/1/2/", 2, "x/1/2"},
        {"", "d\\e", 2, "d/e"},
        // thirteen new levels: twelve are made, the first eleven with a pause, then the call ends
        {"", "L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12/L13", 11, "L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12"},
    };
    for (const auto& c : cases) {
        pauses.clear();
        if (!c.existing.isEmpty()) QDir(folder()).mkpath(c.existing);
        // The returned text is empty on success, at the level limit and after a failure alike, so
        // a caller has to look at the folder itself to learn the outcome.
        EXPECT_EQ(lib_File::MakeDirectory(path(c.wanted)), QString());
        EXPECT_EQ(int(pauses.size()), c.pauses) << c.wanted.toStdString();
        for (double p : pauses) EXPECT_EQ(p, 500);
        EXPECT_TRUE(QFileInfo(path(c.deepestMade)).isDir()) << c.wanted.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12/L13")));
    EXPECT_EQ(log(""), QString());
}

TEST_F(Files, MakeDirectoryThatCannotCreateLogsOnceAndGivesUpAfterTwelveAttempts)
{
    testenv::WriteFile(path("plain"), "a regular file");
    EXPECT_EQ(lib_File::MakeDirectory(path("plain/menu_img")), QString());
    // The twelfth attempt ends the call without a pause after it, so twelve attempts leave eleven
    // pauses. The failure repeats each time but is logged once.
    EXPECT_EQ(int(pauses.size()), 11);
    EXPECT_EQ(log("").toStdString(), ("[260304-090000.000]e)lib_File->MakeDirectory(strPathName:=" +
                                      path("plain/menu_img") + ")[40](75)Path/File access error\r\n").toStdString());
}

TEST_F(Files, MakeDirectoryNeverMakesTheServerOrShareOfANetworkPath)
{
    // "\\server\share\..." names no folder of this machine: its server and share must not
    // turn into folders at the root of the disk, whoever runs the program.
    const QString server = QStringLiteral("no-such-server-%1").arg(::getpid());
    const QString wanted = "\\\\" + server + "\\share\\menu_img";
    EXPECT_EQ(lib_File::MakeDirectory(wanted), QString());
    EXPECT_FALSE(QFileInfo::exists("/" + server));
    EXPECT_EQ(int(pauses.size()), 11);   // the level below the share is tried and fails, like any other
    EXPECT_EQ(log("").count("e)lib_File->MakeDirectory(strPathName:=" + wanted + ")["), 1);

    pauses.clear();
    // With only a server and a share there is no level left to make, so the call returns without
    // an attempt or a pause.
    EXPECT_EQ(lib_File::MakeDirectory("\\\\" + server + "\\share"), QString());
    EXPECT_FALSE(QFileInfo::exists("/" + server));
    EXPECT_TRUE(pauses.empty());
}

TEST_F(Files, UnwritableProgramFolderLosesLogsAndReportsWritesWithoutCrashing)
{
    testenv::WriteFile(path("plain"), "a regular file");
    const QString gone = path("plain/program");   // no file can ever be made below a regular file
    platform::SetProgramFolder(gone);

    lib_misc::WriteLog("lost");
    // Deleting a log that cannot exist still counts as success.
    EXPECT_TRUE(lib_misc::로그_파일_삭제("", QDate(2026, 3, 4)));
    EXPECT_EQ(lib_File::MakeDirectory(gone + "/menu_img"), QString());

    const QString cfgPath = gone + "/Quenal.cfg";
    EXPECT_EQ(lib_INI::ReadINI("SetTVR", "JobNO", cfgPath), QString());
    // Reads fail quietly with empty text or the default, while writes raise, so code that saves a
    // setting needs a handler.
    EXPECT_THROW(lib_INI::WriteINI("SetTVR", "JobNO", "1", cfgPath), platform::RunError);
    lib_config::ConfigFile cfg;
    cfg.LoadFile(cfgPath);
    EXPECT_EQ(cfg.ReadValue("SetTVR", "JobNO", "0"), QString("0"));
    EXPECT_THROW(cfg.WriteValue("SetTVR", "JobNO", 1), platform::RunError);
    EXPECT_EQ(testenv::ReadFile(path("plain")), QString("a regular file"));
}

// ---------------------------------------------------------------- running programs

class ChildProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in SetUp keeps the test body from running, so no test works with a
        // child that did not start.
        ASSERT_TRUE(dir.isValid());
        // The copy has a name of its own, so the search by name finds this child and not some
        // other running sleep.
        exe = dir.filePath("OrderChild.bin");
        ASSERT_TRUE(QFile::copy("/bin/sleep", exe));
        QFile::setPermissions(exe, QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        // The 30 seconds also bound the child's life if the test program dies before TearDown.
        child.start(exe, {"30"});
        ASSERT_TRUE(child.waitForStarted(5000));
    }
    void TearDown() override
    {
        // A test may have ended the child already. Otherwise it is killed and waited for here,
        // before its program file goes.
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(5000);
        }
    }
    // Members are destroyed in reverse order, so the folder outlives the process object that runs
    // a program from it.
    QTemporaryDir dir;
    QString exe;
    QProcess child;
};

TEST_F(ChildProgram, FoundByFileNameInAnyLetterCaseAndEnded)
{
    const std::int32_t pid = std::int32_t(child.processId());
    EXPECT_EQ(lib_misc::IsProcessExist("OrderChild.bin"), pid);
    EXPECT_EQ(lib_misc::IsProcessExist("orderchild.BIN"), pid);
    // The whole file name must match, extension included.
    EXPECT_EQ(lib_misc::IsProcessExist("OrderChild"), 0);
    EXPECT_EQ(lib_misc::IsProcessExist("no-such-program.exe"), 0);

    lib_misc::KillProcess(pid);
    // Waiting also collects the ended child. Until then it would remain in the system's process
    // table, and the search below could still find it.
    ASSERT_TRUE(child.waitForFinished(5000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(lib_misc::IsProcessExist("OrderChild.bin"), 0);
}

class ProcessList : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0, 0)); });
    }
    void TearDown() override
    {
        // An empty function takes the test's process list away again, so later tests do not see
        // it.
        platform::SetProcessSnapshotForTest({});
        ProgramTest::TearDown();
    }
};

TEST_F(ProcessList, NamesAreCutAtTheirFirstNulAndTheFirstMatchWins)
{
    // The first entry holds the wanted name only behind its NUL; a search through the whole text
    // would wrongly give 4. Entries 7 and 9 both match, and the earlier one is returned.
    platform::SetProcessSnapshotForTest([](QString*) {
        return std::vector<platform::ProcessEntry>{
            {4, QString("other.exe") + QChar(0) + "CallerSet.exe"},
            {7, QString("CallerSet.EXE") + QChar(0) + QChar(0) + "junk"},
            {9, "callerset.exe"},
        };
    });
    EXPECT_EQ(lib_misc::IsProcessExist("CallerSet.exe"), 7);
    EXPECT_EQ(lib_misc::IsProcessExist("other.exe"), 4);
    EXPECT_EQ(lib_misc::IsProcessExist("junk"), 0);
    EXPECT_EQ(log(""), QString());
}

TEST_F(ProcessList, FailedSnapshotWritesItsOwnLineAndFindsNothing)
{
    // No value means the list could not be read, which differs from an empty list: the failure is
    // logged, yet the caller still gets 0.
    platform::SetProcessSnapshotForTest([](QString* error) -> std::optional<std::vector<platform::ProcessEntry>> {
        if (error) *error = "/proc cannot be read";
        return std::nullopt;
    });
    EXPECT_EQ(lib_misc::IsProcessExist("CallerSet.EXE"), 0);
    // The logged name is in lower case although the caller passed "CallerSet.EXE": the name is
    // folded before the search.
    EXPECT_EQ(log(""), QString("[260304-090000.000]E)lib_misc->IsProcessExist(sExeName:=callerset.exe)[Erl:=10](Eno:=75)"
                               "/proc cannot be read\r\n"));
}

// The block runs in a child process that first makes a process group of its own. If 0 did reach
// kill(2), the signal would hit that child alone and the expected exit code 0 would not come; the
// test runner would go on.
TEST(KillProcess, NumbersThatAreNoSingleProcessAreIgnored)
{
    // kill(2) would take 0 as the caller's own process group: the guard must keep us alive.
    EXPECT_EXIT(
        {
            setpgid(0, 0);
            lib_misc::KillProcess(0);
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    lib_misc::KillProcess(2147483647);   // no such process: nothing happens
    SUCCEED();
}

// ---------------------------------------------------------------- keys and waiting

TEST(SendKeysShell, TabMovesTheFocusToTheNextControl)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* id = new QLineEdit(&w);
    auto* pw = new QLineEdit(&w);
    layout->addWidget(id);
    layout->addWidget(pw);
    w.show();
    w.activateWindow();
    // Only a field in an active window can hold the keyboard focus, so the test cannot go on
    // before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    id->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), id);

    // With true the keys are handled before the call returns, so the focus can be checked at once.
    lib_misc::SendKeysShell("{TAB}", true);
    EXPECT_EQ(QApplication::focusWidget(), pw);

    // The second field has the focus and takes the letters; with only two fields, the Tab after
    // them leads back to the first.
    lib_misc::SendKeysShell("ab{TAB}", false);   // queued: nothing yet
    EXPECT_EQ(pw->text(), QString());
    QApplication::processEvents();
    EXPECT_EQ(pw->text(), QString("ab"));
    EXPECT_EQ(QApplication::focusWidget(), id);

    w.hide();
    QApplication::processEvents();
    lib_misc::SendKeysShell("{TAB}", true);   // no focused widget: nothing, no failure
}

TEST(Delay, RunsPendingEventsAndWaitsAtLeastTheTime)
{
    bool ticked = false;
    // A timer of 0 ms fires only when events are processed, so ticked proves that Delay runs them
    // while it waits.
    QTimer::singleShot(0, [&] { ticked = true; });
    QElapsedTimer t;
    t.start();
    lib_misc::Delay(30);
    EXPECT_GE(t.elapsed(), 30);
    EXPECT_TRUE(ticked);

    // A wait of nothing looks at the clock once and returns: nothing pending runs in it.
    bool again = false;
    QTimer::singleShot(0, [&] { again = true; });
    t.restart();
    lib_misc::Delay(0);
    lib_misc::Delay(-5);
    // Every ordered comparison with NaN is false, so a loop waiting for the elapsed time to reach
    // it would never end.
    lib_misc::Delay(std::numeric_limits<double>::quiet_NaN());
    lib_misc::Delay(std::numeric_limits<double>::infinity());
    // A wait that waited would never end for infinity; a bound of a few seconds tells that apart
    // on a machine of any speed.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_FALSE(again);
    // This also runs the timer still pending from above, while the variable it refers to is alive.
    lib_misc::Delay(1);
    EXPECT_TRUE(again);
}

TEST(GetTick, SixtyFourBitMillisecondsThatNeverWrap)
{
    const std::int64_t a = lib_Win10::GetTick();
    // 2^32 milliseconds, about 49.7 days, is where a 32-bit counter would start again from 0 and
    // make b - a far too small.
    platform::AdvanceTickForTest(std::int64_t(1) << 32);
    const std::int64_t b = lib_misc::GetTick();
    // The shift is taken back so that later readings, here and in other tests, go on from the
    // ordinary time.
    platform::AdvanceTickForTest(-(std::int64_t(1) << 32));
    EXPECT_GE(b - a, std::int64_t(1) << 32);
    const std::int64_t c = lib_misc::GetTick();
    lib_misc::Delay(5);
    EXPECT_GE(lib_misc::GetTick() - c, 5);
}
