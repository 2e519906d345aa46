// A press the press rule dropped: its main-log line for each reason, and the program's start turning
// the rule on (a test's clean run turns it off again).
#include "core/IgnoredPresses.h"
#include "core/StartUp.h"
#include "core/frmLogin.h"
#include "core/lib_File.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/FormPresses.h"
#include "support/LongDoubleClick.h"
#include "support/TestEnv.h"
#include <QLabel>
#include <QTest>
#include <optional>

namespace {

// A window over the login window, closed by the staff.
class OverLogin : public platform::Form {
public:
    OverLogin() : platform::Form(QStringLiteral("frmOver")) {}
protected:
    void createControls(platform::FormWindow* w) override { w->resize(450, 515); }
};

} // namespace

TEST(IgnoredPressLine, SaysWhereThePressLandedWhyAndWhatItWasWeighedAgainst)
{
    using D = platform::PressDrop;
    const struct {
        platform::IgnoredPress press;
        const char* line;
    } cases[] = {
        {{"frmMain", "lblTerminate", Qt::LeftButton, D::ClosedWindow, "frmTOLoading", 35},
         "frmMain→lblTerminate ... 창이 닫힌 직후의 마우스 누름 무시 (frmTOLoading 닫힌 뒤 35ms, 왼쪽 단추)"},
        // On the window's free area: the window alone.
        {{"frmTOLoading", "", Qt::RightButton, D::ClosedWindow, "frmMenuSelectMain", 0},
         "frmTOLoading ... 창이 닫힌 직후의 마우스 누름 무시 (frmMenuSelectMain 닫힌 뒤 0ms, 오른쪽 단추)"},
        {{"QMessageBox", "예(Y)", Qt::MiddleButton, D::OpenedWindow, "QMessageBox", 399},
         "QMessageBox→예(Y) ... 창이 열린 직후의 마우스 누름 무시 (QMessageBox 열린 뒤 399ms, 가운데 단추)"},
        {{"frmMain", "CMD(5)", Qt::BackButton, D::Late, "", 14250},
         "frmMain→CMD(5) ... 늦게 받은 마우스 누름 무시 (누른 뒤 14250ms 지나 받음, 다른 단추)"},
        // A later press of a burst: the burst's first press, with its control where it had one.
        {{"frmZZimLoading", "Command3", Qt::LeftButton, D::OtherWindow, "QCalendarPopup", 120},
         "frmZZimLoading→Command3 ... 다른 창을 누른 직후의 마우스 누름 무시 (QCalendarPopup 누른 뒤 120ms, 왼쪽 단추)"},
        {{"frmZZimLoading", "Command22", Qt::LeftButton, D::OtherControl, "frmZZimLoading→Command4", 150},
         "frmZZimLoading→Command22 ... 다른 곳을 누른 직후의 마우스 누름 무시 (frmZZimLoading→Command4 누른 뒤 150ms, 왼쪽 단추)"},
        {{"frmWaitLoading", "Command1", Qt::LeftButton, D::AfterRequest, "frmWaitLoading→Command1", 180},
         "frmWaitLoading→Command1 ... 요청을 보낸 누름에 이어진 마우스 누름 무시 (frmWaitLoading→Command1 누른 뒤 180ms, 왼쪽 단추)"},
        {{"frmSetting", "", Qt::RightButton, D::FirstDropped, "QMessageBox", 0},
         "frmSetting ... 무시한 누름에 이어진 마우스 누름 무시 (QMessageBox 누른 뒤 0ms, 오른쪽 단추)"},
    };
    for (const auto& c : cases) EXPECT_EQ(lib_misc::IgnoredPressLine(c.press), QString::fromUtf8(c.line));
}

class IgnoredPressesTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        lib_File::SetMakeDirectoryPauseForTest([](double) {});
        m_interval.emplace();
    }
    void TearDown() override
    {
        m_interval.reset();
        lib_File::SetMakeDirectoryPauseForTest({});
        ProgramTest::TearDown();
    }

private:
    std::optional<testenv::LongDoubleClick> m_interval;
};

TEST_F(IgnoredPressesTest, TheStartTurnsTheRuleOnAndEachDroppedPressIsInTheMainLog)
{
    EXPECT_FALSE(platform::PressRuleApplied());
    StartUp::Main();
    ASSERT_TRUE(platform::PressRuleApplied());

    auto& login = platform::Forms::get<frmLogin>();
    ASSERT_TRUE(login.isVisible());
    // The login window has stood long enough to be read.
    platform::AdvanceTickForTest(testenv::LongDoubleClick::kInterval);
    // A window over it, closed by the program, not by a press or key of the staff's.
    auto& over = platform::Forms::get<OverLogin>();
    over.Show();
    over.window()->move(login.window()->pos());
    over.Unload();
    QTest::mouseClick(login.lblLogin, Qt::LeftButton);
    const QStringList lines = testenv::LogEntries(log()).filter(" ... 창이 닫힌 직후의 마우스 누름 무시 (");
    ASSERT_EQ(lines.size(), 1) << log().toStdString();
    EXPECT_TRUE(lines[0].startsWith("frmLogin→lblLogin ... 창이 닫힌 직후의 마우스 누름 무시 (frmOver 닫힌 뒤 "))
        << lines[0].toStdString();
    // The press did not log in.
    EXPECT_TRUE(StartUp::g_BaseUrl.isEmpty());

    // A test's clean run starts without it.
    StartUp::ResetForTest();
    EXPECT_FALSE(platform::PressRuleApplied());
}
