// The process list read from /proc.
#include "platform/Processes.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cerrno>
#include <unistd.h>
#include "support/QtPrinters.h"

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
