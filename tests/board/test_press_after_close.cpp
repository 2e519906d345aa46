// The rest of a double-click that closed a window lands on the window beneath: a detail window's
// close mark over the board's, the picker's "선택완료" over "계산 완료", the points window's close
// mark over the place edit's "수정", an item popup's confirm over a tile. Inside the double-click
// interval after the close the press does nothing and is logged; the same press later acts. A press
// far from the click that closed the window is the staff's next act. Every end of the board is
// logged.
#include "ServedBoard.h"
#include "TwentyItemMenu.h"
#include "core/IgnoredPresses.h"
#include "menu/frmMenuSelectMain.h"
#include "menu/frmMenuSelectSub.h"
#include "platform/ClickLabel.h"
#include "points/PointsReplies.h"
#include "points/frmMemberSavingUSE.h"
#include "support/LongDoubleClick.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmTOLoading.h"
#include <QTest>
#include <functional>
#include <map>
#include <optional>

namespace {

const QString kTakeoutLoad = QStringLiteral("/Admin/TOstateload.php");
const QString kStateChange = QStringLiteral("/Admin/TOstatechangeYN.php");
const QString kMenuSave = QStringLiteral("/vbPHP/tomenuorderEdit.php");
const QString kPlaceEdit = QStringLiteral("/Admin/toeditwhere.php");
const QString kMemberLookup = QStringLiteral("/program/SearchMember1Detail6.php");
const QString kIgnored = QStringLiteral(" ... 창이 닫힌 직후의 마우스 누름 무시 (");

// Where a control stands on the screen.
QRect ScreenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

class PressAfterCloseTest : public boardtest::ServedBoardTest {
protected:
    static constexpr int kInterval = testenv::LongDoubleClick::kInterval;

    void SetUp() override
    {
        ServedBoardTest::SetUp();
        m_interval.emplace();
        // As the program's start turns it on.
        lib_misc::IgnorePressesAfterClose(true);
        platform::SetShowModalHandler([this](platform::Form& f) {
            const auto it = whileShown.find(f.formName());
            if (it != whileShown.end() && it->second) it->second(f);
        });
        server.reply(kTakeoutLoad, detailtest::TakeoutReply("접수"));
        server.reply(kStateChange, "성공");
        server.reply(kMenuSave, "성공");
        server.reply(kPlaceEdit, "성공");
        server.reply(kMemberLookup, pointstest::OneMember());
        boardtest::ServeTwentyItemMenu(server);
    }
    void TearDown() override
    {
        lib_misc::IgnorePressesAfterClose(false);
        m_interval.reset();
        ProgramTest::TearDown();
    }


    // The board shown on the takeout channel with order 42 on its list, as the staff see it.
    frmMain& shownBoard()
    {
        frmMain& b = board();
        b.Show();
        b.L2[0]->clearRows();
        QStringList row(14);
        row[0] = QStringLiteral("42");
        b.L2[0]->addRowsCells({row});
        b.L2[0]->selectRow(0);
        return b;
    }
    // Order 42 opened from the board: whileOpen runs while its window is shown.
    void openOrder(std::function<void(frmTOLoading&)> whileOpen)
    {
        frmMain& b = shownBoard();
        whileShown[QStringLiteral("frmTOLoading")] = [whileOpen](platform::Form& f) {
            whileOpen(static_cast<frmTOLoading&>(f));
        };
        b.L2_DblClick(0);
    }
    // The menu picker opened by the takeout window's "메뉴수정": whileOpen runs while it is shown.
    void whilePicker(std::function<void(frmMenuSelectMain&)> whileOpen)
    {
        whileShown[QStringLiteral("frmMenuSelectMain")] = [whileOpen](platform::Form& f) {
            whileOpen(static_cast<frmMenuSelectMain&>(f));
        };
    }

    // The press the rest of a double-click makes at a place of the screen, on the window that now
    // lies there: its second press, the double-click and the release.
    static void restOfDoubleClick(QWidget* w, QPoint at)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    }
    // The first click of a double-click on a closing control, at a point over the control of the
    // window beneath (the closing control's middle when none is given): that point of the screen.
    static QPoint clickOver(QWidget* closing, const QWidget* beneath = nullptr)
    {
        const QRect both = beneath ? ScreenRect(closing) & ScreenRect(beneath) : ScreenRect(closing);
        EXPECT_FALSE(both.isEmpty()) << closing->objectName().toStdString() << " does not lie over "
                                     << (beneath ? beneath->objectName().toStdString() : std::string());
        QTest::mouseClick(closing, Qt::LeftButton, {}, closing->mapFromGlobal(both.center()));
        return both.center();
    }
    // The main-log lines of presses dropped so far.
    QStringList ignoredLines() const { return testenv::LogEntries(testenv::ReadLog()).filter(kIgnored); }

    // The interval passes, for the program (the platform's tick) and for the mouse (the window
    // system's time its events carry, which the test's mouse events take from QTest).
    static void later()
    {
        platform::AdvanceTickForTest(kInterval);
        QTest::lastMouseTimestamp += kInterval;
    }

    std::map<QString, std::function<void(platform::Form&)>> whileShown;

private:
    std::optional<testenv::LongDoubleClick> m_interval;
};

// Presses where the click on a closing control went, on the window that lies there now.
using Press = std::function<void(QPoint clickedAt, platform::Form& beneath)>;

// A window that closes over another, and what the control under its closing control does.
struct Over {
    const char* name;
    QString closed;    // the window that closes
    QString beneath;   // the window under it
    QString control;   // the control of the window beneath under the closing control ("" for any)
    // Opens both, closes the upper one by a click of the staff on its control, then presses where
    // that click went while the window beneath is shown.
    std::function<void(const Press&)> scene;
    // How often the control beneath has acted so far.
    std::function<int()> acted;
};

} // namespace

TEST_F(PressAfterCloseTest, APressOnTheWindowBeneathRightAfterACloseDoesNothingAndIsLogged)
{
    const auto sent = [this](const QString& path, const QString& field = {}, const QString& value = {}) {
        return [this, path, field, value] {
            int n = 0;
            for (const auto& r : server.requests())
                if (r.path == path && (field.isEmpty() || r.form.value(field) == value)) ++n;
            return n;
        };
    };
    int popups = 0;
    const Over cases[] = {
        {"a detail window over the board", "frmTOLoading", "frmMain", "lblTerminate",
         [this](const Press& press) {
             QPoint mark;
             openOrder([&](frmTOLoading& d) {
                 mark = clickOver(d.lblTerminate, board().lblTerminate);
                 ASSERT_FALSE(d.isLoaded());
             });
             press(mark, board());
         },
         [this] { return ended; }},
        {"the menu picker over the takeout window", "frmMenuSelectMain", "frmTOLoading", "Command5",
         [this](const Press& press) {
             openOrder([&](frmTOLoading& d) {
                 QPoint confirm;
                 whilePicker([&](frmMenuSelectMain& p) {
                     p.SetNum_Add_Click(0);
                     confirm = clickOver(p.CmdLabel[7], d.Command5);
                     ASSERT_FALSE(p.isVisible());
                 });
                 QTest::mouseClick(d.Command14, Qt::LeftButton);
                 // Saved and loaded again: "계산 완료" stands where "선택완료" was.
                 ASSERT_EQ(server.count(kMenuSave), 1);
                 ASSERT_TRUE(d.Command5->isVisibleTo(d.window()));
                 press(confirm, d);
             });
         },
         sent(kStateChange, "YNt", "finish")},
        {"the points window over the takeout window", "frmMemberSavingUSE", "frmTOLoading", "Command12",
         [this](const Press& press) {
             openOrder([&](frmTOLoading& d) {
                 QPoint mark;
                 whileShown[QStringLiteral("frmMemberSavingUSE")] = [&](platform::Form& f) {
                     auto& points = static_cast<frmMemberSavingUSE&>(f);
                     // The close mark of the layout it shows.
                     platform::ClickLabel* m = points.picTerminate[0]->isVisibleTo(points.window())
                                                   ? points.picTerminate[0]
                                                   : points.picTerminate[1];
                     mark = clickOver(m, d.Command12);
                     ASSERT_FALSE(points.isLoaded());
                 };
                 answers = {platform::vbYes};   // "적립을 하시겠습니까?"
                 QTest::mouseClick(d.Command5, Qt::LeftButton);
                 ASSERT_FALSE(mark.isNull());
                 ASSERT_TRUE(d.isVisible());
                 press(mark, d);
             });
         },
         sent(kPlaceEdit)},
        {"an item popup over the picker", "frmMenuSelectSubA", "frmMenuSelectMain", "",
         [this, &popups](const Press& press) {
             QPoint confirm;
             whileShown[QStringLiteral("frmMenuSelectSubA")] = [&](platform::Form& f) {
                 auto& popup = static_cast<frmMenuSelectSub&>(f);
                 if (++popups == 1) {
                     confirm = clickOver(popup.CmdLabel[3]);
                 } else {
                     popup.CmdLabel_Click(0);
                 }
             };
             shownBoard();
             whilePicker([&](frmMenuSelectMain& p) {
                 QTest::mouseClick(p.picMenu[0], Qt::LeftButton);
                 ASSERT_EQ(popups, 1);
                 press(confirm, p);
                 p.CmdLabel_Click(6);
             });
             auto& p = platform::Forms::get<frmMenuSelectMain>();
             StartUp::g_SelectedOrder.clear();
             p.m_FirstActivated = true;
             p.m_SELECTED.clear();
             platform::showModal(p);
         },
         [&popups] { return popups - 1; }},
    };
    for (const Over& c : cases) {
        SCOPED_TRACE(c.name);
        bool pressed = false;
        c.scene([&](QPoint clickedAt, platform::Form& beneath) {
            pressed = true;
            ASSERT_EQ(beneath.formName(), c.beneath);
            QWidget* lower = beneath.window();
            QWidget* control = c.control.isEmpty() ? nullptr : lower->findChild<QWidget*>(c.control);
            ASSERT_TRUE(c.control.isEmpty() || control);
            // The control beneath where the closing click went.
            QWidget* hit = lower->childAt(lower->mapFromGlobal(clickedAt));
            ASSERT_NE(hit, nullptr);
            ASSERT_TRUE(!control || hit == control || control->isAncestorOf(hit)) << hit->objectName().toStdString();
            const QPoint at = hit->mapFromGlobal(clickedAt);
            const int before = c.acted();
            const qsizetype linesBefore = ignoredLines().size();

            restOfDoubleClick(hit, at);
            EXPECT_EQ(c.acted(), before);
            const QStringList lines = ignoredLines();
            ASSERT_EQ(lines.size(), linesBefore + 1);
            EXPECT_TRUE(lines.last().startsWith(c.beneath + "→" + hit->objectName() + kIgnored + c.closed + " 닫힌 뒤 "))
                << lines.last().toStdString();
            EXPECT_TRUE(lines.last().endsWith("ms, 왼쪽 단추)")) << lines.last().toStdString();

            // The same press once the interval has passed: it acts, and nothing is dropped.
            later();
            QTest::mouseClick(hit, Qt::LeftButton, {}, at);
            EXPECT_EQ(c.acted(), before + 1);
            EXPECT_EQ(ignoredLines().size(), lines.size());
        });
        EXPECT_TRUE(pressed);
        platform::Forms::clear();
        whileShown.clear();
        later();
        forget();
        ended = 0;
    }
}

// A detail window closed by its close mark: the board's close mark under it is where the rest of
// that double-click lands, but the board's "웨이팅" tab, far from it, is the staff's next act.
TEST_F(PressAfterCloseTest, AfterAClickThatClosedADetailWindowOnlyAPressNearItIsItsRest)
{
    const auto waitingTabPresses = [] {
        return testenv::LogEntries(testenv::ReadLog()).filter("CMD_Click Start CMD(1) ").size();
    };
    for (const bool near : {true, false}) {
        SCOPED_TRACE(near ? "where the click went" : "the waiting tab, far from it");
        QPoint mark;
        openOrder([&](frmTOLoading& d) {
            mark = clickOver(d.lblTerminate, board().lblTerminate);
            ASSERT_FALSE(d.isLoaded());
        });
        frmMain& b = board();
        const qsizetype dropped = ignoredLines().size();
        const qsizetype tabs = waitingTabPresses();
        platform::AdvanceTickForTest(250);
        QTest::lastMouseTimestamp += 250;
        if (near) {
            QTest::mouseClick(b.lblTerminate, Qt::LeftButton, {}, b.lblTerminate->mapFromGlobal(mark));
            EXPECT_EQ(ended, 0);
            ASSERT_EQ(ignoredLines().size(), dropped + 1);
            EXPECT_TRUE(ignoredLines().last().startsWith("frmMain→lblTerminate" + kIgnored + "frmTOLoading 닫힌 뒤 "))
                << ignoredLines().last().toStdString();
        } else {
            QTest::mouseClick(b.CMD[1], Qt::LeftButton);
            EXPECT_EQ(waitingTabPresses(), tabs + 1);
            EXPECT_EQ(ignoredLines().size(), dropped);
        }
        platform::Forms::clear();
        whileShown.clear();
        later();
        forget();
    }
}

TEST_F(PressAfterCloseTest, EveryEndOfTheBoardIsLoggedWithHowItCame)
{
    const struct {
        const char* name;
        std::function<void(frmMain&)> close;
        const char* how;
    } closes[] = {
        {"its close mark", [](frmMain& b) { QTest::mouseClick(b.lblTerminate, Qt::LeftButton); }, "닫기 표시"},
        {"the window system's close", [](frmMain& b) { testenv::WindowSystemClose(b.window()); }, "창 닫기"},
        {"a stop from outside", [this](frmMain&) {
             platform::Forms::endRun();
             ASSERT_TRUE(testenv::WaitUntil([this] { return ended > 0; }));
         }, "종료 신호"},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        frmMain& b = shownBoard();
        b.JobNO = 2;
        forget();
        c.close(b);
        EXPECT_EQ(ended, 1);
        const QStringList lines = testenv::LogEntries(testenv::ReadLog()).filter("frmMain→Form_Close");
        EXPECT_EQ(lines, QStringList{QString("frmMain→Form_Close ... 프로그램 종료 (%1, JobNO=2)").arg(c.how)});
        platform::Forms::clear();
        later();
        ended = 0;
    }
}
