// The presses of a burst belong to one window, at the console's own windows opened as staff open
// them: a double-click, or three or four quick presses, whose first click closes a calendar, a
// drop-down list or the board's menu, or opens a window under the mouse, leaves the window that
// lies under its later presses alone (nothing goes to the shop, no box comes, nothing moves) and
// each press is logged; the same press a second later acts. A box answered by a key drops no press
// after it.
//
// The mouse is driven as the window system drives it (WindowMouse): the second press goes to the
// screen point of the first, on whatever window lies there by then.
#include "ServedBoard.h"
#include "TwentyItemMenu.h"
#include "caller_settings/frmSetting.h"
#include "core/IgnoredPresses.h"
#include "menu/OrderTokens.h"
#include "menu/frmMenuSelectMain.h"
#include "menu/frmMenuSelectSub.h"
#include "platform/ClickLabel.h"
#include "platform/DatePicker.h"
#include "platform/Slider.h"
#include "platform/Translations.h"
#include "points/PointsReplies.h"
#include "points/ServedPointSell.h"
#include "points/frmMemberSavingUSE.h"
#include "points/frmPointSell.h"
#include "support/LongDoubleClick.h"
#include "support/WindowMouse.h"
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/ReservationReplies.h"
#include "waiting_reservation/WaitingReplies.h"
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using Mouse = testenv::WindowMouse;

const QString kDeliveryReady = QStringLiteral("/Admin/DeliverystatechangeTavrel.php");
const QString kDeliveryRevert = QStringLiteral("/Admin/DeliverystateOldNew.php");
const QString kMessage = QStringLiteral("/Admin/to119msg.php");
const QString kDropped = QStringLiteral(" ... 다른 창을 누른 직후의 마우스 누름 무시 (");

// Where a widget stands on the screen.
QRect ScreenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The screen point of an entry of a list or calendar view.
QPoint EntryPoint(const QAbstractItemView* view, const QModelIndex& i)
{
    return view->viewport()->mapToGlobal(view->visualRect(i).center());
}

// A day of a calendar's view (not its heading of weekdays).
bool IsDay(const QModelIndex& i) { return i.data().typeId() == QMetaType::Int; }

// The first entry of a view whose middle lies on the control (an invalid index when none does),
// of the column when one is given, and of the days when `days` (a calendar's).
QModelIndex EntryOver(const QAbstractItemView* view, const QWidget* control, bool days = false, int column = -1)
{
    const QAbstractItemModel* m = view->model();
    const QRect under = ScreenRect(control).adjusted(4, 4, -4, -4);
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            if (column >= 0 && c != column) continue;
            if (days && !IsDay(i)) continue;
            if (!(m->flags(i) & Qt::ItemIsEnabled) || view->visualRect(i).isEmpty()) continue;
            if (view->viewport()->rect().contains(view->visualRect(i).center()) && under.contains(EntryPoint(view, i)))
                return i;
        }
    return {};
}

// The arrow of a date picker, where a click opens its calendar.
QPoint ArrowOf(const QWidget* picker) { return Mouse::screenPoint(picker, QPoint(picker->width() - 8, picker->height() / 2)); }

// Deals with the real message boxes that open from now on, each as `answer` does (found from a
// timer that runs inside the box's own modal loop, so the box is gone when it returns), and
// records their texts.
class BoxAnswers {
public:
    explicit BoxAnswers(std::function<void(QMessageBox&)> answer) : m_answer(std::move(answer)) { schedule(); }
    ~BoxAnswers() { *m_alive = false; }
    QStringList texts;

    // Each answered by a key as staff press it in the box.
    static std::function<void(QMessageBox&)> ByKey(Qt::Key key)
    {
        return [key](QMessageBox& box) {
            QApplication::setActiveWindow(&box);
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
            // A letter shows its button pressed a moment before it answers.
            testenv::WaitUntil([&] { return !box.isVisible(); }, 5000);
        };
    }

private:
    void schedule()
    {
        std::shared_ptr<bool> alive = m_alive;
        QTimer::singleShot(1, [this, alive] {
            if (!*alive) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    texts << box->text();
                    m_answer(*box);
                    break;
                }
            schedule();
        });
    }
    std::function<void(QMessageBox&)> m_answer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class DoubleClickWindowsTest : public boardtest::ServedBoardTest {
protected:
    void SetUp() override
    {
        ServedBoardTest::SetUp();
        // The platform's own double-click interval: both gaps lie within it, a second beyond it.
        ASSERT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 400);
        // As the program's start turns it on.
        lib_misc::IgnorePressesAfterClose(true);
        platform::SetShowModalHandler([this](platform::Form& f) {
            const auto it = whileShown.find(f.formName());
            if (it != whileShown.end() && it->second) it->second(f);
        });
        StartUp::g_Settings->WriteValue(QStringLiteral("Set"), QStringLiteral("WaittingTableYN"), QStringLiteral("Y"));
        server.reply(QStringLiteral("/Admin/TOstateload.php"), detailtest::TakeoutReply("접수"));
        server.reply(QStringLiteral("/Admin/TOstatechangeYN.php"), "성공");
        server.reply(kMessage, "성공");
        server.reply(detailtest::kZZimLoad, detailtest::ReservationReply("Y"));
        server.reply(detailtest::kZZimTime, "성공");
        server.reply(detailtest::kWaitLoad, detailtest::WaitingReply("대기"));
        server.reply(detailtest::kWaitState, "성공");
        server.reply(kDeliveryReady, "성공");
        server.reply(kDeliveryRevert, "성공");
        server.reply(QStringLiteral("/program/SearchMember1Detail6.php"), pointstest::OneMember());
        server.reply(pointselltest::kDetail, pointselltest::Member());
        server.reply(pointselltest::kBuy, "성공");
        boardtest::ServeTwentyItemMenu(server);
    }
    void TearDown() override
    {
        lib_misc::IgnorePressesAfterClose(false);
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        ProgramTest::TearDown();
    }


    // The board shown on a channel (its tab clicked) with one order in its list, picked.
    frmMain& boardOn(int channel, const QString& number)
    {
        frmMain& b = board();
        b.Show();
        Mouse::click(b.CMD[std::size_t(channel)]);
        QStringList row(14);
        row[0] = number;
        b.L2[std::size_t(channel)]->clearRows();
        b.L2[std::size_t(channel)]->addRowsCells({row});
        b.L2[std::size_t(channel)]->selectRow(0);
        return b;
    }
    // The order opened from the board's list as a double-click on it opens it; whileOpen runs while
    // its window is shown.
    template <class F>
    void openOrder(int channel, const QString& window, std::function<void(F&)> whileOpen)
    {
        frmMain& b = boardOn(channel, channel == 0 ? QStringLiteral("42") : QStringLiteral("812"));
        whileShown[window] = [whileOpen](platform::Form& f) { whileOpen(static_cast<F&>(f)); };
        b.L2_DblClick(channel);
    }
    // Runs whileOpen while the named window is shown.
    template <class F>
    void whileOpen(const QString& window, std::function<void(F&)> fn)
    {
        whileShown[window] = [fn](platform::Form& f) { fn(static_cast<F&>(f)); };
    }

    int sent(const QString& path) const { return server.count(path); }
    int boxesSaying(const QString& text) const
    {
        return int(std::count_if(boxes.begin(), boxes.end(), [&](const platform::MsgBoxCall& c) { return c.text == text; }));
    }
    QStringList droppedLines() const { return testenv::LogEntries(testenv::ReadLog()).filter(kDropped); }

    std::map<QString, std::function<void(platform::Form&)>> whileShown;
};

// The later presses of a burst at the screen point of the first, each made `times` ms after the
// first, on the control that lies there now: none does anything, and each is logged as a press of a
// burst begun on `firstWindow`, with the time since its first press. The same press a second later
// acts.
struct LaterPresses {
    std::vector<int> times;              // of each press from the first (0) on
    QString firstWindow;                 // as logged: the window the first press landed on
    std::function<int()> acted;          // how often the control beneath has acted
};

void PressOnInABurst(const LaterPresses& s, QWidget* beneath, QPoint at, const QStringList& lines)
{
    ASSERT_TRUE(beneath && beneath->isVisible());
    QWidget* window = beneath->window();
    QWidget* hit = window->childAt(window->mapFromGlobal(at));
    ASSERT_TRUE(hit == beneath || beneath->isAncestorOf(hit))
        << "the press lands on " << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    const int before = s.acted();
    for (std::size_t i = 1; i < s.times.size(); ++i) {
        Mouse::pass(s.times[i] - s.times[i - 1] - 40);   // each click's release came 40 ms after its press
        Mouse::click(window, at);
    }
    EXPECT_EQ(s.acted(), before) << "a later press acted";
    const QStringList now = testenv::LogEntries(testenv::ReadLog()).filter(kDropped);
    ASSERT_EQ(now.size(), lines.size() + qsizetype(s.times.size()) - 1);
    for (std::size_t i = 1; i < s.times.size(); ++i)
        EXPECT_EQ(now[lines.size() + qsizetype(i) - 1], QString("%1→%2%3%4 누른 뒤 %5ms, 왼쪽 단추)")
                                                           .arg(window->objectName(), beneath->objectName(), kDropped, s.firstWindow)
                                                           .arg(s.times[i]));

    Mouse::pass(1000);
    Mouse::click(window, at);
    EXPECT_TRUE(testenv::WaitUntil([&] { return s.acted() > before; })) << "the press a second later did nothing";
    EXPECT_EQ(s.acted(), before + 1);
    EXPECT_EQ(testenv::LogEntries(testenv::ReadLog()).filter(kDropped).size(), now.size());
}

// A double-click: where the first click goes opens or closes something; the second press is given
// to `second` as the control it lands on and the screen point.
struct Row {
    const char* name;
    QString firstWindow;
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
            Mouse::click(z.Combo3);
            ASSERT_TRUE(z.Combo3->view()->isVisible()) << "the hour list did not open";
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
    // The board's delivery tab after "준비완료": a day of the second date's calendar lying over
    // "되돌리기".
    const auto deliveryDay = [this](const std::function<void(QWidget*, QPoint)>& press) {
        frmMain& b = boardOn(2, QStringLiteral("301"));
        Mouse::click(b.CMD[5]);   // "준비완료"
        ASSERT_EQ(sent(kDeliveryReady), 1);
        // The calendar opens below the picker where the screen has room for it, over the bottom
        // bar; this screen is shorter than the board, so the board stands higher on it.
        platform::DatePicker* to = b.배달_기간[1];
        const int room = QGuiApplication::primaryScreen()->geometry().bottom() - 260;
        b.window()->move(b.window()->x(), b.window()->y() - (ScreenRect(to).bottom() - room));
        Mouse::click(to, ArrowOf(to));
        QCalendarWidget* cal = to->calendarWidget();
        ASSERT_TRUE(cal && cal->isVisible()) << "the calendar did not open";
        auto* view = cal->findChild<QAbstractItemView*>();
        const QModelIndex day = EntryOver(view, b.CMD[12], true);
        ASSERT_TRUE(day.isValid()) << "no day of the calendar lies over 되돌리기";
        const QPoint at = EntryPoint(view, day);
        Mouse::click(view->viewport(), at);
        ASSERT_FALSE(cal->isVisible());
        press(b.CMD[12], at);
    };
    // The waiting entry's pay-method list: "카드" lying over "계산완료".
    const auto payMethod = [this](const std::function<void(QWidget*, QPoint)>& press) {
        openOrder<frmWaitLoading>(1, QStringLiteral("frmWaitLoading"), [&](frmWaitLoading& w) {
            ASSERT_TRUE(w.cmd계산완료->isVisible());
            Mouse::click(w.cob계산방법);
            QAbstractItemView* list = w.cob계산방법->view();
            ASSERT_TRUE(list->isVisible()) << "the list did not open";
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
    const auto tile = [this](const std::function<void(QWidget*, QPoint)>& press) {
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
                Mouse::pass(1000);   // long after that popup closed
                std::optional<QPoint> at;
                for (platform::ClickLabel* t : p.picMenu)
                    if (!at && t && t->isVisible() && !(ScreenRect(t) & confirm).isEmpty())
                        at = (ScreenRect(t) & confirm).center();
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
                Mouse::pass(1000);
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
        frmSetting& s = platform::Forms::get<frmSetting>();
        s.Show();   // where it places itself
        // A point of its groove, a third along: a click there moves the knob a page towards it.
        QStyleOptionSlider groove;
        groove.initFrom(s.Slider1);
        groove.orientation = Qt::Horizontal;
        groove.minimum = s.Slider1->minimum();
        groove.maximum = s.Slider1->maximum();
        groove.sliderPosition = groove.sliderValue = s.Slider1->value();
        groove.tickPosition = s.Slider1->tickPosition();
        groove.tickInterval = s.Slider1->tickInterval();
        const QRect slider(s.Slider1->mapToGlobal(QPoint(0, 0)) +
                               s.Slider1->style()->subControlRect(QStyle::CC_Slider, &groove, QStyle::SC_SliderGroove, s.Slider1).topLeft(),
                           s.Slider1->style()->subControlRect(QStyle::CC_Slider, &groove, QStyle::SC_SliderGroove, s.Slider1).size());
        s.Unload();
        Mouse::pass(1000);
        const QPoint at(slider.left() + slider.width() / 3, slider.center().y());
        const QPoint entry = b.mnuBoard->actionGeometry(b.mnu호출화면설정).center();
        Mouse::click(b.window(), at - entry, Qt::RightButton);
        ASSERT_TRUE(b.mnuBoard->isVisible()) << "the menu did not open";
        ASSERT_EQ(b.mnuBoard->actionAt(b.mnuBoard->mapFromGlobal(at)), b.mnu호출화면설정) << "the menu opened elsewhere";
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
        {"a day of the reservation's calendar over 날짜 수정", "QCalendarPopup", reservationDay,
         [this] { return sent(detailtest::kZZimTime); }},
        {"an hour of the reservation's hour list over 날짜 수정", "QComboBoxPrivateContainer", reservationHour,
         [this] { return sent(detailtest::kZZimTime); }},
        {"a day of the delivery calendar over 되돌리기", "QCalendarPopup", deliveryDay,
         [this] { return sent(kDeliveryRevert); }},
        {"카드 of the waiting pay-method list over 계산완료", "QComboBoxPrivateContainer", payMethod,
         [this] { return boxesSaying("계산완료 처리하시겠습니까?"); }},
        {"a picker tile under its popup's 담기", "frmMenuSelectMain", tile,
         [] { return int(menu::ReadOrder(platform::Forms::get<frmMenuSelectMain>().m_SELECTED).size()); }},
        {"포인트 구매 under the purchase window's 카드결제", "frmMemberSavingUSE", buyPoints,
         [this] { return int(boxes.size()) > 1 ? 1 : 0; }},
        {"호출 화면 설정 over the settings window's volume", "mnuBoard", settings, slider},
    };
    // A double-click, and quick bursts whose later presses come within the interval of the one
    // before, not of the first.
    const std::vector<std::vector<int>> bursts = {{0, 100}, {0, 250}, {0, 200, 420}, {0, 150, 300, 450}};
    for (const std::vector<int>& times : bursts) {
        for (const Row& r : rows) {
            std::string trace = r.name;
            for (const int t : times) trace += " " + std::to_string(t);
            SCOPED_TRACE(trace + " ms");
            // Far from any press before.
            Mouse::pass(10000);
            bool pressed = false;
            r.scene([&](QWidget* beneath, QPoint at) {
                pressed = true;
                PressOnInABurst({times, r.firstWindow, r.acted}, beneath, at, droppedLines());
            });
            EXPECT_TRUE(pressed);
            platform::Forms::clear();
            whileShown.clear();
            answers.clear();
            forget();
            boxes.clear();
            Mouse::pass(1000);
        }
    }
}

// A box the staff answer by a key went without the mouse: their click on the window beneath right
// after it is their next act, and acts.
TEST_F(DoubleClickWindowsTest, AClickRightAfterABoxAnsweredByAKeyActs)
{
    ASSERT_TRUE(platform::LoadQtKorean());
    // The real boxes, as staff meet them.
    platform::SetMsgBoxHandler({});
    const QString question = QStringLiteral("메세지를 전송 하시겠습니까?");
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"the letter of 예(Y)", Qt::Key_Y}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        Mouse::pass(10000);
        bool clicked = false;
        openOrder<frmTOLoading>(0, QStringLiteral("frmTOLoading"), [&](frmTOLoading& d) {
            d.Text1->setText(QStringLiteral("곧 나옵니다"));
            BoxAnswers answers(BoxAnswers::ByKey(k.key));
            const QRect send = ScreenRect(d.Command10);   // "메세지 전달"
            Mouse::click(d.Command10, send.topLeft() + QPoint(20, send.height() / 2));
            // Answered Yes: the message went.
            ASSERT_EQ(answers.texts, QStringList{question});
            ASSERT_EQ(sent(kMessage), 1);
            const QStringList dropped = droppedLines();

            // 200 ms after the box went, a click elsewhere on the window beneath: its box comes.
            Mouse::pass(200);
            Mouse::click(d.Command10, send.topRight() + QPoint(-20, send.height() / 2));
            clicked = true;
            EXPECT_EQ(answers.texts, QStringList({question, question}));
            EXPECT_EQ(sent(kMessage), 2);
            EXPECT_EQ(droppedLines(), dropped);
        });
        EXPECT_TRUE(clicked);
        platform::Forms::clear();
        whileShown.clear();
        forget();
        Mouse::pass(1000);
    }
}

// A box closed by the window system (its title bar's cross under a window manager: the click goes
// to the window manager, never to the console) with its cross over the takeout window's "상용구":
// the rest of a double-click on the cross lands on the button and opens nothing, and is logged; a
// press on the button when the box stood away from it opens the phrase picker.
TEST_F(DoubleClickWindowsTest, AfterABoxClosedByTheWindowSystemAPressWhereItStoodDoesNothing)
{
    // That close carries no time of the window system's: the program's tick alone weighs the press
    // after it, so the interval is made longer than any machine takes.
    testenv::LongDoubleClick longer;
    const int reading = testenv::LongDoubleClick::kInterval;
    ASSERT_TRUE(platform::LoadQtKorean());
    platform::SetMsgBoxHandler({});
    server.reply(QStringLiteral("/program/commentloading.php"), "");
    int pickers = 0;
    const auto closedLines = [] {
        return testenv::LogEntries(testenv::ReadLog()).filter(QStringLiteral(" ... 창이 닫힌 직후의 마우스 누름 무시 ("));
    };
    for (const int gap : {100, 250}) {
        for (const bool inside : {true, false}) {
            SCOPED_TRACE(std::to_string(gap) + " ms, " + (inside ? "where the box stood" : "the box away from it"));
            Mouse::pass(reading);
            pickers = 0;
            bool pressed = false;
            openOrder<frmTOLoading>(0, QStringLiteral("frmTOLoading"), [&](frmTOLoading& d) {
                whileOpen<frmCommentLoading>(QStringLiteral("frmCommentLoading"), [&](frmCommentLoading&) { ++pickers; });
                ASSERT_TRUE(d.Command8->isVisible());
                const QPoint phrases = Mouse::screenPoint(d.Command8);
                QRect frame;
                BoxAnswers closes([&](QMessageBox& box) {
                    // Its cross, at the top-right corner of its frame, over 상용구 or well below it.
                    const QPoint cross = box.frameGeometry().topRight() + QPoint(-3, 3);
                    box.move(box.pos() + phrases + (inside ? QPoint() : QPoint(0, 100)) - cross);
                    frame = box.frameGeometry();
                    Mouse::pass(reading);   // the staff read it first
                    testenv::WindowSystemClose(&box);
                });
                d.Text1->clear();
                Mouse::click(d.Command10);   // "메세지 전달" with no message: a box asks for one
                ASSERT_EQ(closes.texts, QStringList{QStringLiteral("메세지를 작성후 클릭해주세요.")});
                ASSERT_EQ(frame.contains(phrases), inside);
                const QStringList dropped = closedLines();

                Mouse::pass(gap);
                Mouse::click(d.window(), phrases);
                pressed = true;
                EXPECT_EQ(pickers, inside ? 0 : 1);
                const QStringList lines = closedLines();
                ASSERT_EQ(lines.size(), dropped.size() + (inside ? 1 : 0));
                if (inside) {
                    EXPECT_TRUE(lines.last().startsWith("frmTOLoading→Command8 ... 창이 닫힌 직후의 마우스 누름 무시 (QMessageBox 닫힌 뒤 "))
                        << lines.last().toStdString();
                }
            });
            EXPECT_TRUE(pressed);
            platform::Forms::clear();
            whileShown.clear();
            forget();
        }
    }
}
