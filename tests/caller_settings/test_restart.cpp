// Closing the settings window where the reception program runs on two monitors restarts the caller
// display: against real copies of a small program under the display's name in the program folder.
#include "SettingsWindow.h"
#include "platform/Processes.h"
#include "platform/ProgramFolder.h"
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace settingstest;

namespace {

const QString kDisplay = QStringLiteral("미르칸.exe");

class RestartTest : public SettingsWindowTest {
protected:
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        program = path(kDisplay);
        ASSERT_TRUE(QFile::copy(QStringLiteral(CALLER_DISPLAY_STUB), program));
        ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        ownPaths = {QFileInfo(program).canonicalFilePath(),
                    QFileInfo(folder()).canonicalFilePath() + QStringLiteral("/미르칸.bak")};
        platform::SetProgramFileName(QStringLiteral("라벤토.exe"));
        putCfg("[Set]\r\nUseDualMonitor=1\r\n");
        // Only the copies of this case count as running: other tests (and other runs on the same
        // machine) may have caller displays of their own, which this case must never end.
        platform::SetProcessSnapshotForTest([this](QString* error) -> std::optional<std::vector<platform::ProcessEntry>> {
            auto all = platform::SystemProcessSnapshot(error);
            if (!all) return all;
            std::vector<platform::ProcessEntry> mine;
            for (const auto& p : *all)
                if (isOurs(p.pid) || stuck.count(p.pid)) mine.push_back(p);
            for (std::int32_t pid : stuck)
                if (std::none_of(mine.begin(), mine.end(), [&](const auto& p) { return p.pid == pid; }))
                    mine.push_back({pid, kDisplay});
            std::sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
            return mine;
        });
    }
    void TearDown() override
    {
        platform::Forms::clear();
        platform::SetProcessSnapshotForTest({});
        frmSetting::SetRestartWaitForTest(-1);
        // Every copy ends by its number: those the window started and those this case started,
        // which are then collected.
        for (std::int32_t pid : running()) ::kill(pid, SIGKILL);
        for (pid_t pid : children) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        SettingsWindowTest::TearDown();
    }

    // Whether the process runs this case's copy (it may have ended meanwhile), under its name or
    // the one it is renamed to while a case takes it away.
    bool isOurs(std::int32_t pid) const
    {
        return ownPaths.contains(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)));
    }
    // This case's copies that run now (ended ones not yet collected are not running).
    std::vector<std::int32_t> running() const
    {
        std::vector<std::int32_t> out;
        const auto all = platform::SystemProcessSnapshot();
        if (!all) return out;
        for (const auto& p : *all)
            if (isOurs(p.pid)) out.push_back(p.pid);
        return out;
    }
    // The process numbers the copies wrote as they started.
    QStringList startedLines() const
    {
        QString text = testenv::ReadFile(path("started.txt"));
        QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        return lines;
    }
    // Waits (pumping nothing) until n copies have written their line.
    bool waitForLines(int n) const
    {
        return testenv::WaitForFolderChange(folder(), [&] { return startedLines().size() >= n; });
    }
    // Starts a copy as the shop would have: a child of this test, left uncollected once it ends.
    pid_t startCopy()
    {
        const int before = int(startedLines().size());
        const QByteArray file = QFile::encodeName(program);
        char* argv[] = {const_cast<char*>(file.constData()), nullptr};
        pid_t pid = 0;
        if (::posix_spawn(&pid, file.constData(), nullptr, nullptr, argv, environ) != 0) return 0;
        children.push_back(pid);
        if (!waitForLines(before + 1)) return 0;
        return pid;
    }
    bool alive(pid_t pid) const
    {
        const auto now = running();
        return std::find(now.begin(), now.end(), std::int32_t(pid)) != now.end();
    }
    QStringList prepareLines() const { return testenv::LogEntries(log("")).filter("Prepare ..."); }

    QString program;
    QStringList ownPaths;
    std::vector<pid_t> children;
    std::set<std::int32_t> stuck;   // copies that go on being listed after they were ended
};

} // namespace

TEST_F(RestartTest, ACallerDisplayNotRunningIsStartedWithoutALogLine)
{
    open();
    close();
    const auto now = running();
    ASSERT_EQ(now.size(), 1u);
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(startedLines(), QStringList({QString::number(now[0])}));
    EXPECT_TRUE(prepareLines().isEmpty());
}

TEST_F(RestartTest, ARunningCallerDisplayIsEndedLoggedAndStartedAgain)
{
    const pid_t first = startCopy();
    ASSERT_GT(first, 0);
    open();
    close();
    EXPECT_EQ(prepareLines(), QStringList({"Prepare ... kill 미르칸.exe (PID " + QString::number(first) + ")"}));
    EXPECT_FALSE(alive(first));
    const auto now = running();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0], std::int32_t(first));
    ASSERT_TRUE(waitForLines(2));
    EXPECT_EQ(startedLines().last(), QString::number(now[0]));
}

TEST_F(RestartTest, OfTwoRunningCopiesTheFirstIsEndedAndOneMoreStarted)
{
    const pid_t a = startCopy();
    const pid_t b = startCopy();
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    const pid_t first = std::min(a, b), second = std::max(a, b);
    open();
    close();
    EXPECT_EQ(prepareLines(), QStringList({"Prepare ... kill 미르칸.exe (PID " + QString::number(first) + ")"}));
    EXPECT_FALSE(alive(first));
    EXPECT_TRUE(alive(second));
    EXPECT_EQ(running().size(), 2u);
    EXPECT_TRUE(waitForLines(3));
}

TEST_F(RestartTest, ACopyThatWillNotEndIsLoggedAndNoSecondCopyStarts)
{
    const pid_t first = startCopy();
    ASSERT_GT(first, 0);
    stuck.insert(std::int32_t(first));   // listed as running whatever happens to it
    frmSetting::SetRestartWaitForTest(100);
    open();
    close();
    const QString id = QString::number(first);
    EXPECT_EQ(prepareLines(), QStringList({"Prepare ... kill 미르칸.exe (PID " + id + ")",
                                           "Prepare ... 미르칸.exe (PID " + id + ") did not end: not started again"}));
    EXPECT_TRUE(running().empty());
    EXPECT_EQ(startedLines().size(), 1);
}

TEST_F(RestartTest, NothingIsEndedOrStartedUnlessAllThreeConditionsHold)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"dual monitor unticked", [this] { putCfg("[Set]\r\nUseDualMonitor=0\r\n"); }},
        {"another program name", [] { platform::SetProgramFileName("order-console"); }},
        {"no caller display in the folder", [this] { ASSERT_TRUE(QFile::rename(program, path("미르칸.bak"))); }},
    };
    const pid_t copy = startCopy();
    ASSERT_GT(copy, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        open();
        close();
        EXPECT_TRUE(prepareLines().isEmpty());
        EXPECT_TRUE(alive(copy));
        EXPECT_EQ(running().size(), 1u);
        // Back to all three.
        putCfg("[Set]\r\nUseDualMonitor=1\r\n");
        platform::SetProgramFileName("라벤토.exe");
        if (!QFile::exists(program)) {
            ASSERT_TRUE(QFile::rename(path("미르칸.bak"), program));
        }
    }
    EXPECT_EQ(startedLines().size(), 1);
}

TEST_F(RestartTest, AClosingThatArrivesDuringTheRestartRestartsNothingMore)
{
    const pid_t first = startCopy();
    ASSERT_GT(first, 0);
    stuck.insert(std::int32_t(first));   // so that closing waits, letting events run
    frmSetting::SetRestartWaitForTest(100);
    open();
    // The window system's close comes while closing waits for the old copy to go.
    int closes = 0;
    QTimer::singleShot(0, win().window(), [&] {
        ++closes;
        if (win().window()) win().window()->close();
    });
    close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(win().isLoaded());
    EXPECT_EQ(prepareLines().size(), 2);
    EXPECT_TRUE(running().empty());
    EXPECT_EQ(startedLines().size(), 1);
}

TEST_F(RestartTest, AClosingTheFileRefusesRestartsNothingAndTheOneThatWritesRestarts)
{
    const pid_t first = startCopy();
    ASSERT_GT(first, 0);
    open();
    ASSERT_TRUE(QFile::setPermissions(cfg(), QFileDevice::ReadOwner));
    close();
    ASSERT_TRUE(win().isLoaded());   // the window stays, with the settings unwritten
    EXPECT_TRUE(prepareLines().isEmpty());
    EXPECT_TRUE(alive(first));
    EXPECT_EQ(startedLines().size(), 1);

    ASSERT_TRUE(QFile::setPermissions(cfg(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    close();
    EXPECT_FALSE(win().isLoaded());
    EXPECT_EQ(prepareLines(), QStringList({"Prepare ... kill 미르칸.exe (PID " + QString::number(first) + ")"}));
    EXPECT_FALSE(alive(first));
    EXPECT_EQ(running().size(), 1u);
    EXPECT_TRUE(waitForLines(2));
}
