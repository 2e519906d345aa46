/*
 * Checks how log lines reach their dated files and how an error scope turns a failed step into
 * such a line. The fixture fixes the clock, so expected file names and stamps can be written out
 * in full, and some tests put in a clock of their own afterwards. A scope's on() runs a step,
 * catches what it throws and hands one formatted line to its sink, which is the main log unless
 * another is given. Folders, a pipe and a used-up descriptor limit make the log impossible to
 * open; the line is then lost and the caller goes on.
 */
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "platform/Clock.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFileInfo>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testenv::ProgramTest;

class LogTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The single-digit 7 milliseconds make the padding to "007" visible.
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 7)); });
    }
};

TEST_F(LogTest, LineHasStampWithThreeDigitMillisecondsAndOneLineEnd)
{
    lib_misc::WriteLog("첫 줄\r\n둘째 줄");
    // A line break inside the text is kept as it is and gets no second stamp; one CR LF is added
    // at the end.
    EXPECT_EQ(log(""), QString("[260304-050607.007]첫 줄\r\n둘째 줄\r\n"));
}

TEST_F(LogTest, ChannelsGoToTheirOwnFiles)
{
    // The channel is joined to the date without a separator, so "1" gives 2603041.log. The
    // underscore in the other names is part of the channel itself.
    struct { QString channel, file; } cases[] = {
        {"", "260304.log"}, {"_XmlHttp", "260304_XmlHttp.log"}, {"_WinHttp_1", "260304_WinHttp_1.log"}, {"1", "2603041.log"},
    };
    for (const auto& c : cases) {
        lib_misc::WriteLog("x" + c.channel, c.channel);
        EXPECT_EQ(testenv::ReadFile(path(c.file)), "[260304-050607.007]x" + c.channel + "\r\n") << c.file.toStdString();
    }
}

TEST_F(LogTest, LogFileThatIsAFolderLosesTheLineQuietly)
{
    QDir(folder()).mkdir("260304.log");
    lib_misc::WriteLog("lost");
    EXPECT_TRUE(QFileInfo(path("260304.log")).isDir());
    // Nothing may be written inside the folder in place of the line.
    EXPECT_TRUE(QDir(path("260304.log")).isEmpty());
    EXPECT_TRUE(boxes.empty());   // quiet: no message box for a line that could not be written
    // The other channels go on as before.
    lib_misc::WriteLog("kept", "_XmlHttp");
    EXPECT_EQ(log("_XmlHttp"), QString("[260304-050607.007]kept\r\n"));
}

TEST_F(LogTest, LogFileThatIsAPipeWithoutReaderNeverHoldsTheProgram)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("260304.log")).constData(), 0600), 0);
    lib_misc::WriteLog("lost");   // would wait for a reader for ever if it blocked
    EXPECT_TRUE(boxes.empty());
    lib_misc::WriteLog("kept", "_XmlHttp");
    EXPECT_EQ(log("_XmlHttp"), QString("[260304-050607.007]kept\r\n"));
}

TEST_F(LogTest, OutOfFileHandlesShowsTheCriticalBoxAndLosesTheLine)
{
    // Let the process have no free descriptor: the lowest free one is the limit.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // dup returns the lowest free descriptor, and closing it again leaves that number free.
    const int lowest = dup(0);
    ASSERT_GE(lowest, 0);
    close(lowest);
    rlimit tight = saved;
    // The limit is one above the highest descriptor allowed. If the lowest free one is 5, a limit
    // of 5 allows 0 to 4, all of them in use. Only the soft limit changes, so it can be raised
    // again without special rights.
    tight.rlim_cur = rlim_t(lowest);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    lib_misc::WriteLog("lost");
    // The limit goes back before the first check, because an ASSERT that fails leaves the test at
    // once and would leave the whole process without free descriptors.
    setrlimit(RLIMIT_NOFILE, &saved);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString("파일을 열기 위한 번호를 취득할 수 없습니다."));
    EXPECT_EQ(boxes[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::OK);
    EXPECT_FALSE(QFile::exists(path("260304.log")));

    // The failure must leave nothing behind: once descriptors are free again, the next line is
    // written and no second box appears.
    lib_misc::WriteLog("written again");
    EXPECT_EQ(log(""), QString("[260304-050607.007]written again\r\n"));
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(LogTest, ErrorScopeLogsFirstFailureOnlyUntilRearmed)
{
    struct Case { const char* name; std::vector<int> failAt; bool rearmAfter2; int lines; };
    const Case cases[] = {
        {"one failure", {1}, false, 1},
        {"two failures", {1, 3}, false, 1},
        {"re-armed section", {1, 3}, true, 2},
        {"none", {}, false, 0},
    };
    for (const auto& c : cases) {
        // The cases share one log file, so it is removed before each to start the count at zero.
        QFile::remove(lib_misc::LogFilePath(""));
        ErrorScope eh("frmMain", "Load_Count");
        int ran = 0;
        for (int step = 1; step <= 4; ++step) {
            // Re-arming before step 3 lets the second failure be logged as well, which gives two
            // lines instead of one.
            if (c.rearmAfter2 && step == 3) eh.rearm();
            bool fails = std::find(c.failAt.begin(), c.failAt.end(), step) != c.failAt.end();
            // The step is counted before it throws, so four runs prove that a failure does not
            // stop the later steps.
            eh.on(step, [&] { ++ran; if (fails) throw RunError(13, "Type mismatch"); });
        }
        EXPECT_EQ(ran, 4) << c.name;
        QString text = log("");
        EXPECT_EQ(text.count("e)frmMain->Load_Count[Erl:="), c.lines) << c.name;
        if (c.lines) { EXPECT_TRUE(text.contains("e)frmMain->Load_Count[Erl:=1, Eno:=13]\r\n   Type mismatch\r\n")) << c.name; }
    }
}

TEST_F(LogTest, StampsShareTheSecondAndAlwaysShowThreeMillisecondDigits)
{
    const int msecs[] = {0, 7, 45, 999};
    for (int ms : msecs) {
        platform::SetNowForTest([ms] { return QDateTime(QDate(2026, 3, 4), QTime(23, 6, 7, ms)); });
        lib_misc::WriteLog(QString::number(ms));
    }
    EXPECT_EQ(log(""), QString("[260304-230607.000]0\r\n[260304-230607.007]7\r\n[260304-230607.045]45\r\n"
                               "[260304-230607.999]999\r\n"));
}

TEST_F(LogTest, LineJustAfterMidnightKeepsItsStampInTheNewDaysFile)
{
    // The stamp is read first, the file's date a moment later.
    int calls = 0;
    // If WriteLog read the file's date before the stamp, the line would land in 260304.log under a
    // stamp of 5 March.
    platform::SetNowForTest([&calls] {
        return calls++ == 0 ? QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59, 998))
                            : QDateTime(QDate(2026, 3, 5), QTime(0, 0, 0, 1));
    });
    lib_misc::WriteLog("경계");
    EXPECT_EQ(testenv::ReadFile(path("260305.log")), QString("[260304-235959.998]경계\r\n"));
    EXPECT_FALSE(QFile::exists(path("260304.log")));
}

TEST_F(LogTest, ErrorLineWithMultiLineDescriptionAndOtherSinks)
{
    // The formatted line has no line end of its own, since WriteLog adds it. Only the first line
    // of the description is indented.
    EXPECT_EQ(ErrorLogLine("lib_misc", "로그_파일_삭제", 4, 70, "첫째\r\n둘째"),
              QString("e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=70]\r\n   첫째\r\n둘째"));

    QStringList handed;
    // The sink receives the finished line without a stamp, and the last argument replaces the
    // usual "e)" prefix.
    ErrorScope eh("frmMain", "CMD_Click", [&](const QString& l) { handed << l; }, "E)");
    eh.on(3, [] { throw RunError(5, "Invalid procedure call or argument"); });
    EXPECT_EQ(handed, QStringList{"E)frmMain->CMD_Click[Erl:=3, Eno:=5]\r\n   Invalid procedure call or argument"});
    EXPECT_EQ(log(""), QString());   // a scope with its own sink leaves the main log alone

    ErrorScope dropped("lib_MenuAdd", "XML_Order", ErrorScope::Drop());
    // on() returns false for a failed step, and it catches a standard exception as well as a
    // RunError.
    EXPECT_FALSE(dropped.on(1, [] { throw std::runtime_error("bad"); }));
    EXPECT_EQ(log(""), QString());
}

TEST_F(LogTest, ErrorLineIsLostQuietlyWhenTheLogCannotBeWritten)
{
    QDir(folder()).mkdir("260304.log");
    ErrorScope eh("frmMain", "Load_Count");
    int after = 0;
    // The step's error and the failed attempt to log it must both stay inside the scope, or the
    // next step would not run.
    eh.on(1, [] { throw RunError(13, "Type mismatch"); });
    eh.on(2, [&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(eh.failed());
}
