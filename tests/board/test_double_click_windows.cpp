// A burst's later presses act only on the control its first press acted on, at the console's own
// windows opened as staff open them: a double-click, or three or four quick presses, whose first
// click closes a calendar, a drop-down list or the board's menu, or opens a window under the mouse,
// leaves the window that lies under its later presses alone (nothing goes to the shop, no box
// comes, nothing moves) and each press is logged; the same press a second later acts. So do bursts
// that change button or hand on the way (left-right-left, a shaky hand, a day held down).
//
// The mouse is driven as the window system drives it (WindowMouse): a later press goes to the
// screen point of the first, on whatever window lies there by then.
#include "PressWindows.h"
#include "TwentyItemMenu.h"
#include "caller_settings/frmSetting.h"
#include "members/frmMemberAdminForm.h"
#include "menu/OrderTokens.h"
#include "menu/frmMenuSelectMain.h"
#include "menu/frmMenuSelectSub.h"
#include "platform/ClickLabel.h"
#include "platform/DatePicker.h"
#include "platform/Slider.h"
#include "points/PointsReplies.h"
#include "points/ServedPointSell.h"
#include "points/frmMemberSavingUSE.h"
#include "points/frmPointSell.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QCalendarWidget>
#include <QComboBox>
#include <QMenu>
#include <QScreen>
#include <QStyleOptionSlider>
#include <optional>
#include <vector>

using namespace presswindows;

namespace {

const QString kDeliveryReady = QStringLiteral("/Admin/DeliverystatechangeTavrel.php");
const QString kDeliveryRevert = QStringLiteral("/Admin/DeliverystateOldNew.php");

class DoubleClickWindowsTest : public PressWindowsTest {
protected:
    void SetUp() override
    {
        PressWindowsTest::SetUp();
        server.reply(QStringLiteral("/Admin/TOstatechangeYN.php"), "성공");
        server.reply(kDeliveryReady, "성공");
        server.reply(kDeliveryRevert, "성공");
        server.reply(QStringLiteral("/program/SearchMember1Detail6.php"), pointstest::OneMember());
        server.reply(pointselltest::kDetail, pointselltest::Member());
        server.reply(pointselltest::kBuy, "성공");
        boardtest::ServeTwentyItemMenu(server);
    }

    // The board's delivery tab after "준비완료", standing so high on this short screen that the
    // second date's calendar opens below its picker, over the bottom bar: its calendar opened and
    // read, with the day that lies over "되돌리기" and that day's screen point.
    struct DeliveryCalendar {
        QCalendarWidget* calendar = nullptr;
        QAbstractItemView* view = nullptr;
        QPoint day;
    };
    DeliveryCalendar deliveryCalendar()
    {
        frmMain& b = boardOn(2, QStringLiteral("301"));
        Mouse::click(b.CMD[5]);   // "준비완료"
        EXPECT_EQ(sent(kDeliveryReady), 1);
        platform::DatePicker* to = b.배달_기간[1];
        const int room = QGuiApplication::primaryScreen()->geometry().bottom() - 260;
        b.window()->move(b.window()->x(), b.window()->y() - (ScreenRect(to).bottom() - room));
        read();
        Mouse::click(to, ArrowOf(to));
        DeliveryCalendar c;
        c.calendar = to->calendarWidget();
        if (!c.calendar || !c.calendar->isVisible()) {
            ADD_FAILURE() << "the calendar did not open";
            return c;
        }
        read();
        c.view = c.calendar->findChild<QAbstractItemView*>();
        const QModelIndex day = EntryOver(c.view, b.CMD[12], true);
        if (!day.isValid()) {
            ADD_FAILURE() << "no day of the calendar lies over 되돌리기";
            return c;
        }
        c.day = EntryPoint(c.view, day);
        return c;
    }
};

// The later presses of a burst at the screen point of the first, each made `times` ms after the
// first, on the control that lies there now: none does anything, and each is logged as a press on
// another window than the one the burst's first press landed on (`first`, as logged), with the time
// since that press. The same press a second later acts.
struct LaterPresses {
    std::vector<int> times;              // of each press from the first (0) on
    QString first;                       // as logged: the window and control of the first press
    std::function<int()> acted;          // how often the control beneath has acted
};

void PressOnInABurst(const LaterPresses& s, QWidget* beneath, QPoint at)
{
    ASSERT_TRUE(beneath && beneath->isVisible());
    QWidget* window = beneath->window();
    QWidget* hit = window->childAt(window->mapFromGlobal(at));
    ASSERT_TRUE(hit == beneath || beneath->isAncestorOf(hit))
        << "the press lands on " << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    const int before = s.acted();
    const QStringList earlier = DroppedLines();
    LaterClicks(s.times, window, at);
    EXPECT_EQ(s.acted(), before) << "a later press acted";
    QStringList lines = earlier;
    for (std::size_t i = 1; i < s.times.size(); ++i)
        lines << QString("%1→%2%3%4 누른 뒤 %5ms, 왼쪽 단추)").arg(window->objectName(), beneath->objectName(), kOtherWindow, s.first).arg(s.times[i]);
    EXPECT_EQ(DroppedLines(), lines);

    Mouse::pass(1000);
    Mouse::click(window, at);
    EXPECT_TRUE(testenv::WaitUntil([&] { return s.acted() > before; })) << "the press a second later did nothing";
    EXPECT_EQ(s.acted(), before + 1);
    EXPECT_EQ(DroppedLines(), lines);
}

// A double-click: where the first click goes opens or closes something; the later presses are
// given to `press` as the control they land on and the screen point.
struct Row {
    const char* name;
    std::function<QString()> first;
    // Opens the window as staff do and makes the first click; then calls press(beneath, at).
    std::function<void(const std::function<void(QWidget*, QPoint)>& press)> scene;
    std::function<int()> acted;
};

} // namespace

TEST_F(DoubleClickWindowsTest, TheLaterPressesOfABurstOnTheWindowUnderItDoNothingAndAreLoggedTheSameOneASecondLaterActs)
{
    // A day of the reservation's calendar lying over "날짜 수정": the 17th, a day it may move to.
    const auto reservationDay = [this](const std::function<void(QWidget*, QPoint)>& press) {
        openOrder<frmZZimLoading>(3, QStringLiteral("frmZZimLoading"), [&](frmZZimLoading& z) {
            Mouse::click(z.Command5);   // "예약일시 수정"
            ASSERT_TRUE(z.fra예약일시->isVisible());
            Mouse::click(z.DTPicker1, ArrowOf(z.DTPicker1));
            QCalendarWidget* cal = z.DTPicker1->calendarWidget();
            ASSERT_TRUE(cal && cal->isVisible()) << "the calendar did not open";
            read();
            auto* view = cal->findChild<QAbstractItemView*>();
            const QModelIndex day = EntryOver(view, z.Command9, true, 3);
            ASSERT_TRUE(day.isValid()) << "no day of the calendar lies over 날짜 수정";
            const QPoint at = EntryPoint(view, day);
            Mouse::click(view->viewport(), at);
            ASSERT_FALSE(cal->isVisible());
            const QDate picked = z.DTPicker1->date();
            EXPECT_EQ(picked.day(), day.data().toInt());
            press(z.Command9, at);
            // The day the staff picked went out with the press that acted.
            EXPECT_EQ(server.last(detailtest::kZZimTime).form.value("day"), picked.toString("yyyy-MM-dd"));
        });
    };
    // An hour of the reservation's hour list lying over "날짜 수정".
    const auto reservationHour = [this](const std::function<void(QWidget*, QPoint)>& press) {
        openOrder<frmZZimLoading>(3, QStringLiteral("frmZZimLoading"), [&](frmZZimLoading& z) {
            Mouse::click(z.Command5);
            ASSERT_TRUE(z.fra예약일시->isVisible());
            // Opened as its own press would open it: a click's release that the toolkit takes later
            // than its double-click time after the list came up (a busy machine) would already
            // choose the hour under it and close the list.
            z.Combo3->showPopup();
            ASSERT_TRUE(z.Combo3->view()->isVisible()) << "the hour list did not open";
            read();
            const QModelIndex hour = EntryOver(z.Combo3->view(), z.Command9);
            ASSERT_TRUE(hour.isValid()) << "no hour of the list lies over 날짜 수정";
            const QPoint at = EntryPoint(z.Combo3->view(), hour);
            Mouse::click(z.Combo3->view()->viewport(), at);
            ASSERT_FALSE(z.Combo3->view()->isVisible());
            EXPECT_EQ(z.Combo3->currentIndex(), hour.row());
            press(z.Command9, at);
            EXPECT_EQ(server.last(detailtest::kZZimTime).form.value("time").section(' ', 0, 1), hour.data().toString());
        });
    };
    // A day of the delivery calendar lying over "되돌리기".
    const auto deliveryDay = [this](const std::function<void(QWidget*, QPoint)>& press) {
        const DeliveryCalendar c = deliveryCalendar();
        ASSERT_FALSE(c.day.isNull());
        Mouse::click(c.view->viewport(), c.day);
        ASSERT_FALSE(c.calendar->isVisible());
        press(board().CMD[12], c.day);
    };
    // The waiting entry's pay-method list: "카드" lying over "계산완료".
    const auto payMethod = [this](const std::function<void(QWidget*, QPoint)>& press) {
        openOrder<frmWaitLoading>(1, QStringLiteral("frmWaitLoading"), [&](frmWaitLoading& w) {
            ASSERT_TRUE(w.cmd계산완료->isVisible());
            Mouse::click(w.cob계산방법);
            QAbstractItemView* list = w.cob계산방법->view();
            ASSERT_TRUE(list->isVisible()) << "the list did not open";
            read();
            const QModelIndex card = list->model()->index(1, 0);
            ASSERT_EQ(card.data().toString(), "카드");
            // A point of the entry that lies over the button.
            const QRect both = QRect(list->viewport()->mapToGlobal(list->visualRect(card).topLeft()),
                                     list->visualRect(card).size()) & ScreenRect(w.cmd계산완료);
            ASSERT_FALSE(both.isEmpty()) << "카드 does not lie over 계산완료";
            const QPoint at = both.center();
            Mouse::click(list->viewport(), at);
            ASSERT_FALSE(list->isVisible());
            EXPECT_EQ(w.cob계산방법->currentText(), "카드");
            press(w.cmd계산완료, at);
        });
    };
    // A tile of the picker (opened by the takeout window's "메뉴수정") lying under the item popup's
    // "담기": the popup opens under the mouse.
    QString tileName;
    const auto tile = [&, this](const std::function<void(QWidget*, QPoint)>& press) {
        openOrder<frmTOLoading>(0, QStringLiteral("frmTOLoading"), [&](frmTOLoading& d) {
            whileOpen<frmMenuSelectMain>(QStringLiteral("frmMenuSelectMain"), [&](frmMenuSelectMain& p) {
                // Where the popup shows its "담기": it opens at its own place over the picker.
                QRect confirm;
                whileOpen<frmMenuSelectSub>(QStringLiteral("frmMenuSelectSubA"), [&](frmMenuSelectSub& popup) {
                    confirm = ScreenRect(popup.CmdLabel[3]);
                    popup.CmdLabel_Click(0);
                });
                p.picMenu_Click(0);
                ASSERT_FALSE(confirm.isEmpty());
                read();   // long after that popup closed
                std::optional<QPoint> at;
                for (platform::ClickLabel* t : p.picMenu)
                    if (!at && t && t->isVisible() && !(ScreenRect(t) & confirm).isEmpty()) {
                        at = (ScreenRect(t) & confirm).center();
                        // The press lands on the tile's picture, which has a name of its own.
                        const QWidget* hit = p.window()->childAt(p.window()->mapFromGlobal(*at));
                        tileName = hit ? hit->objectName() : QString();
                    }
                ASSERT_TRUE(at) << "no tile lies under 담기";
                const qsizetype lines = menu::ReadOrder(p.m_SELECTED).size();
                whileOpen<frmMenuSelectSub>(QStringLiteral("frmMenuSelectSubA"), [&](frmMenuSelectSub& popup) {
                    press(popup.CmdLabel[3], *at);
                });
                Mouse::click(p.window(), *at);
                EXPECT_EQ(menu::ReadOrder(p.m_SELECTED).size(), lines + 1) << "the press a second later added no line";
                p.CmdLabel_Click(6);
            });
            Mouse::click(d.Command14);   // "메뉴수정"
        });
    };
    // "포인트 구매" of the points window (opened by the takeout window's "계산 완료") lying under
    // the purchase window's "카드결제".
    const auto buyPoints = [this](const std::function<void(QWidget*, QPoint)>& press) {
        openOrder<frmTOLoading>(0, QStringLiteral("frmTOLoading"), [&](frmTOLoading& d) {
            whileOpen<frmMemberSavingUSE>(QStringLiteral("frmMemberSavingUSE"), [&](frmMemberSavingUSE& points) {
                ASSERT_TRUE(points.CMD[6]->isVisible() && points.CMD[6]->enabledFlag());
                QRect card;
                whileOpen<frmPointSell>(QStringLiteral("frmPointSell"), [&](frmPointSell& sell) {
                    card = ScreenRect(sell.CMD[0]);
                });
                points.CMD_Click(6);
                read();
                const QRect both = card & ScreenRect(points.CMD[6]);
                ASSERT_FALSE(both.isEmpty()) << "카드결제 does not lie over 포인트 구매";
                whileOpen<frmPointSell>(QStringLiteral("frmPointSell"), [&](frmPointSell& sell) {
                    press(sell.CMD[0], both.center());
                });
                Mouse::click(points.window(), both.center());
            });
            answers = {platform::vbYes};   // "적립을 하시겠습니까?"
            Mouse::click(d.Command5);      // "계산 완료"
        });
    };
    // The board's right-click menu: "호출 화면 설정" lying over the settings window's alert-volume
    // slider, beside its knob.
    int volumeAtOpen = -1;
    const auto settings = [&, this](const std::function<void(QWidget*, QPoint)>& press) {
        frmMain& b = boardOn(0, QStringLiteral("42"));
        QPoint at;
        ASSERT_NO_FATAL_FAILURE(menuOverTheSlider(b, at));
        whileOpen<frmSetting>(QStringLiteral("frmSetting"), [&](frmSetting& f) {
            volumeAtOpen = f.Slider1->position();
            press(f.Slider1, at);
        });
        Mouse::click(b.mnuBoard, at);
        EXPECT_FALSE(b.mnuBoard->isVisible());
    };

    const auto slider = [&] {
        frmSetting& s = platform::Forms::get<frmSetting>();
        return s.isLoaded() && s.Slider1->position() != volumeAtOpen ? 1 : 0;
    };
    const Row rows[] = {
        {"a day of the reservation's calendar over 날짜 수정", [] { return QString("QCalendarPopup"); }, reservationDay,
         [this] { return sent(detailtest::kZZimTime); }},
        {"an hour of the reservation's hour list over 날짜 수정", [] { return QString("QComboBoxPrivateContainer"); }, reservationHour,
         [this] { return sent(detailtest::kZZimTime); }},
        {"a day of the delivery calendar over 되돌리기", [] { return QString("QCalendarPopup"); }, deliveryDay,
         [this] { return sent(kDeliveryRevert); }},
        {"카드 of the waiting pay-method list over 계산완료", [] { return QString("QComboBoxPrivateContainer"); }, payMethod,
         [this] { return int(std::count_if(boxes.begin(), boxes.end(), [](const platform::MsgBoxCall& c) {
             return c.text == "계산완료 처리하시겠습니까?";
         })); }},
        {"a picker tile under its popup's 담기", [&] { return "frmMenuSelectMain→" + tileName; }, tile,
         [] { return int(menu::ReadOrder(platform::Forms::get<frmMenuSelectMain>().m_SELECTED).size()); }},
        {"포인트 구매 under the purchase window's 카드결제", [] { return QString("frmMemberSavingUSE→CMD(6)"); }, buyPoints,
         [this] { return int(boxes.size()) > 1 ? 1 : 0; }},
        {"호출 화면 설정 over the settings window's volume", [] { return QString("mnuBoard"); }, settings, slider},
    };
    // A double-click, and quick bursts whose later presses come within the interval of the one
    // before, not of the first.
    const std::vector<std::vector<int>> bursts = {{0, 100}, {0, 250}, {0, 200, 420}, {0, 150, 300, 450}};
    for (const std::vector<int>& times : bursts) {
        for (const Row& r : rows) {
            SCOPED_TRACE(Trace(r.name, times));
            bool pressed = false;
            r.scene([&](QWidget* beneath, QPoint at) {
                pressed = true;
                PressOnInABurst({times, r.first(), r.acted}, beneath, at);
            });
            EXPECT_TRUE(pressed);
            next();
        }
    }
}

// Bursts that change button or hand on the way, through the delivery calendar over "되돌리기":
// the first click picks a day and closes the calendar; whatever the later presses are, they press
// nothing beneath, and each is logged with its button. A press a second later reverts.
TEST_F(DoubleClickWindowsTest, BurstsThatChangeButtonOrHandPressNothingBeneathTheCalendar)
{
    struct Later {
        int ms;                 // from the first press
        Qt::MouseButton button;
        QPoint moved;           // from the first press's point
    };
    const struct {
        const char* name;
        int heldMs;             // the first press held down this long before its release
        std::vector<Later> later;
    } cases[] = {
        {"left-right-left", 40, {{150, Qt::RightButton, {}}, {300, Qt::LeftButton, {}}}},
        {"left-middle-left", 40, {{150, Qt::MiddleButton, {}}, {300, Qt::LeftButton, {}}}},
        {"a shaky double-click, 6 px across", 40, {{150, Qt::LeftButton, {6, 0}}}},
        {"a shaky double-click, 7 px down", 40, {{150, Qt::LeftButton, {0, 7}}}},
        {"a shaky double-click, 8 px each way", 40, {{150, Qt::LeftButton, {-8, 8}}}},
        {"a shaky triple click", 40, {{150, Qt::LeftButton, {6, -3}}, {300, Qt::LeftButton, {-2, 5}}}},
        {"a day held down, then pressed again soon after its release", 600, {{700, Qt::LeftButton, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain& b = board();
        const DeliveryCalendar cal = deliveryCalendar();
        ASSERT_FALSE(cal.day.isNull());
        Mouse::press(cal.view->viewport(), cal.day);
        Mouse::pass(c.heldMs);
        Mouse::release(cal.view->viewport(), cal.day);
        ASSERT_FALSE(cal.calendar->isVisible());
        QStringList lines;
        int made = c.heldMs;
        for (const Later& l : c.later) {
            const QPoint at = cal.day + l.moved;
            ASSERT_EQ(b.window()->childAt(b.window()->mapFromGlobal(at)), b.CMD[12]) << "the press misses 되돌리기";
            Mouse::pass(l.ms - made);
            Mouse::click(b.window(), at, l.button);
            made = l.ms + 40;
            const char* word = l.button == Qt::RightButton ? "오른쪽" : l.button == Qt::MiddleButton ? "가운데" : "왼쪽";
            lines << QString("frmMain→CMD(12)%1QCalendarPopup 누른 뒤 %2ms, %3 단추)").arg(kOtherWindow).arg(l.ms).arg(word);
        }
        EXPECT_EQ(sent(kDeliveryRevert), 0);
        EXPECT_EQ(DroppedLines(), lines);

        Mouse::pass(1000);
        Mouse::click(b.window(), cal.day);
        EXPECT_EQ(sent(kDeliveryRevert), 1) << "the press a second later did not revert";
        EXPECT_EQ(DroppedLines(), lines);
        next();
    }
}

// A right click on the board opens its menu where the mouse is; a left press 150 ms later, a hand's
// shake away, lands on the menu's first entry: it is the rest of that burst, and the entry does not
// run. Pressed a second later, it runs.
TEST_F(DoubleClickWindowsTest, ALeftPressRightAfterARightClickDoesNotRunTheMenuEntryItOpened)
{
    for (const QPoint moved : {QPoint(6, 6), QPoint(8, 8), QPoint(10, 10), QPoint(10, 7)}) {
        SCOPED_TRACE(std::to_string(moved.x()) + ", " + std::to_string(moved.y()) + " px away");
        int searches = 0;
        whileOpen<frmMemberAdminForm>(QStringLiteral("frmMemberAdminForm"), [&](frmMemberAdminForm&) { ++searches; });
        frmMain& b = boardOn(0, QStringLiteral("42"));
        const QPoint at = Mouse::screenPoint(b.L2[0]);
        Mouse::click(b.window(), at, Qt::RightButton);
        ASSERT_TRUE(b.mnuBoard->isVisible()) << "the menu did not open";
        const QPoint entry = at + moved;
        ASSERT_EQ(b.mnuBoard->actionAt(b.mnuBoard->mapFromGlobal(entry)), b.mnu회원검색) << "the press misses 회원 검색";
        Mouse::pass(150 - 40);
        Mouse::click(b.mnuBoard, entry);
        QCoreApplication::processEvents();
        EXPECT_EQ(searches, 0);
        EXPECT_EQ(DroppedLines(), QStringList{QString("mnuBoard%1frmMain→L2(0) 누른 뒤 150ms, 왼쪽 단추)").arg(kOtherWindow)});

        Mouse::pass(1000);
        Mouse::click(b.mnuBoard, entry);
        EXPECT_TRUE(testenv::WaitUntil([&] { return searches == 1; })) << "the press a second later did not run 회원 검색";
        next();
    }
}
