// The process list read from /proc.
#include "platform/Processes.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <gtest/gtest.h>
#include <cerrno>
#include <unistd.h>
#include "support/QtPrinters.h"
#include "support/TestEnv.h"

TEST(Processes, SnapshotHoldsThisProgramInProcessNumberOrder)
{
    QString error;
    const auto snap = platform::ProcessSnapshot(&error);
    ASSERT_TRUE(snap.has_value()) << error.toStdString();
    bool self = false;
    for (std::size_t i = 0; i < snap->size(); ++i) {
        if (i > 0) { EXPECT_LT((*snap)[i - 1].pid, (*snap)[i].pid); }
        if ((*snap)[i].pid == getpid()) {
            self = true;
            EXPECT_EQ((*snap)[i].exeName, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        }
    }
    EXPECT_TRUE(self);
}

TEST(Processes, TerminateReportsAProcessThatDoesNotExist)
{
    // (0 and below are refused before kill(2); that guard is tested in a child process of its own.)
    EXPECT_EQ(platform::TerminateProcess(2147483647), ESRCH);
}

namespace {

bool listed(std::int32_t pid)
{
    const auto snap = platform::ProcessSnapshot();
    if (!snap) return false;
    for (const auto& p : *snap)
        if (p.pid == pid) return true;
    return false;
}

// The state letter /proc gives the process, ' ' once it is gone.
char stateOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return ' ';
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line[close + 2] : ' ';
}

} // namespace

TEST(Processes, AnEndedChildNotYetCollectedIsNoLongerRunning)
{
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) _exit(0);
    // Not collected: /proc keeps it as a zombie, under its command name, until waitpid.
    // Waits for the child's end without collecting it.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(stateOf(pid), 'Z');
    EXPECT_FALSE(listed(std::int32_t(pid)));
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
}

TEST(Processes, ADetachedStartOutlivesAndIsNoChildOfThisProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath("started.sh");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes its number, its parent's and its working folder, then waits to be ended.
        f.write("#!/bin/sh\necho \"$$ $PPID $(pwd)\" > \"$(dirname \"$0\")/out.txt\"\nexec sleep 30\n");
    }
    QFile::setPermissions(script, QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(platform::StartDetached(script));
    QString out;
    testenv::WaitForFolderChange(dir.path(), [&] {
        out = testenv::ReadFile(dir.filePath("out.txt")).trimmed();
        return !out.isEmpty();
    });
    const QStringList parts = out.split(' ');
    ASSERT_EQ(parts.size(), 3) << out.toStdString();
    EXPECT_NE(parts[1].toLongLong(), qint64(::getpid()));
    EXPECT_EQ(parts[2], QDir::currentPath());
    EXPECT_EQ(platform::TerminateProcess(std::int32_t(parts[0].toLongLong())), 0);
    EXPECT_FALSE(platform::StartDetached(dir.filePath("no-such-program")));
}
