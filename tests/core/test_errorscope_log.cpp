#include "core/ErrorScope.h"
#include "core/Log.h"
#include "platform/Clock.h"
#include "support/TestEnv.h"
#include <QDir>

using testenv::ProgramTest;

class LogTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 7)); });
    }
};

TEST_F(LogTest, LineHasStampWithThreeDigitMillisecondsAndOneLineEnd)
{
    lib_misc::WriteLog("첫 줄\r\n둘째 줄");
    EXPECT_EQ(log(""), QString("[260304-050607.007]첫 줄\r\n둘째 줄\r\n"));
}

TEST_F(LogTest, ChannelsGoToTheirOwnFiles)
{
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
    SUCCEED();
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
        QFile::remove(lib_misc::LogFilePath(""));
        ErrorScope eh("frmMain", "Load_Count");
        int ran = 0;
        for (int step = 1; step <= 4; ++step) {
            if (c.rearmAfter2 && step == 3) eh.rearm();
            bool fails = std::find(c.failAt.begin(), c.failAt.end(), step) != c.failAt.end();
            eh.on(step, [&] { ++ran; if (fails) throw RunError(13, "Type mismatch"); });
        }
        EXPECT_EQ(ran, 4) << c.name;
        QString text = log("");
        EXPECT_EQ(text.count("e)frmMain->Load_Count[Erl:="), c.lines) << c.name;
        if (c.lines) { EXPECT_TRUE(text.contains("e)frmMain->Load_Count[Erl:=1, Eno:=13]\r\n   Type mismatch\r\n")) << c.name; }
    }
}
