// A press acts only where staff aimed it, at the console's real windows against the loopback fake
// shop: a burst changes the shop at most once and presses nothing an answer put under it; a burst
// ends two seconds after its first press; a press the console takes long after it was made (the
// board held by a poll) acts on nothing. Each dropped press is logged.
#include "PressWindows.h"
#include "caller_settings/frmSetting.h"
#include "platform/Slider.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <QMenu>
#include <QStyleOptionSlider>
#include <atomic>
#include <mutex>

using namespace presswindows;

namespace {

const QString kPickupTime = QStringLiteral("/Admin/TOTimeEditAdmin.php");

class PressRuleWindowsTest : public PressWindowsTest {
protected:
    void SetUp() override
    {
        PressWindowsTest::SetUp();
        server.reply(kPickupTime, "성공");
    }
    // The reservation's state at the shop: what its load answers is what the last change made it.
    void reservationIn(const QString& YN)
    {
        auto state = std::make_shared<std::pair<std::mutex, QString>>();
        state->second = YN;
        server.handle(detailtest::kZZimState, [state](const fakeshop::Request& r) {
            const std::lock_guard<std::mutex> lock(state->first);
            state->second = r.form.value(QStringLiteral("YNt"));
            return fakeshop::Reply("성공");
        });
        server.handle(detailtest::kZZimLoad, [state](const fakeshop::Request&) {
            const std::lock_guard<std::mutex> lock(state->first);
            return fakeshop::Reply(detailtest::ReservationReply(state->second));
        });
    }
    // The state words the reservation's changes sent, in order.
    QStringList reservationChanges() const
    {
        QStringList words;
        for (const auto& r : server.requests(detailtest::kZZimState)) words << r.form.value(QStringLiteral("YNt"));
        return words;
    }
};

} // namespace

// A waiting reservation's "예약 수락" double- or triple-clicked: the accept's answer shows the panel
// of an accepted one, with "계산완료" where "예약 수락" stood (and after a finish "대기 상태"). The
// burst accepts once and presses nothing the answer put under it, also when the shop answers only
// after the second press; a press a second later is the staff's next act.
TEST_F(PressRuleWindowsTest, AcceptDoubleClickedAcceptsOnceAndPressesNothingTheAnswerPutUnderIt)
{
    const struct {
        std::vector<int> times;
        bool held;   // the accept's answer comes only after the second press, made during its wait
    } cases[] = {
        {{0, 150}, false},
        {{0, 150, 300}, false},
        {{0, 100, 200, 300}, false},
        {{0, 150}, true},
        {{0, 150, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.held ? "the answer held" : "answered at once", c.times));
        reservationIn(QStringLiteral("S"));
        bool pressed = false;
        openOrder<frmZZimLoading>(3, QStringLiteral("frmZZimLoading"), [&](frmZZimLoading& z) {
            ASSERT_TRUE(z.Command4->isVisible()) << "예약 수락 is not shown";
            const QPoint at = Mouse::screenPoint(z.Command4);
            const QRect accept = ScreenRect(z.Command4);
            std::vector<int> after = c.times;   // the presses made after the accept's answer
            if (c.held) {
                whileHeld(detailtest::kZZimState, [&] {
                    Mouse::pass(c.times[1] - 40);
                    Mouse::click(z.window(), at);
                });
                after.erase(after.begin());
            }
            Mouse::click(z.window(), at);
            ASSERT_EQ(reservationChanges(), QStringList{"Y"});
            ASSERT_TRUE(z.Command22->isVisible()) << "the accept's answer did not show 계산완료";
            ASSERT_EQ(ScreenRect(z.Command22), accept) << "계산완료 does not stand where 예약 수락 stood";
            LaterClicks(after, z.window(), at);
            pressed = true;
            EXPECT_EQ(reservationChanges(), QStringList{"Y"});

            QStringList lines;
            for (std::size_t i = 1; i < c.times.size(); ++i) {
                const bool inWait = c.held && i == 1;
                lines << DropLine(inWait ? "frmZZimLoading→Command4" : "frmZZimLoading→Command22",
                                  inWait ? kAfterRequest : kOtherControl, "frmZZimLoading→Command4", c.times[i]);
            }
            EXPECT_EQ(DroppedLines(), lines);

            // A second later: the staff's next act, on what they see now.
            Mouse::pass(1000);
            Mouse::click(z.window(), at);
            EXPECT_EQ(reservationChanges(), QStringList({"Y", "finish"}));
            EXPECT_EQ(DroppedLines(), lines);
        });
        EXPECT_TRUE(pressed);
        next();
    }
}

// A button whose request leaves the window showing the same button at the same place: double- or
// triple-clicked, it asks once; pressed again a second later, it asks again.
TEST_F(PressRuleWindowsTest, AskingButtonsDoubleClickedAskOnce)
{
    const struct {
        const char* name;
        const char* window;
        int channel;
        QString path;
        QString field, value;   // the request is the one whose field holds this value
        std::function<void(const std::function<void(QWidget*)>&)> open;
    } buttons[] = {
        {"픽업시간 요청", "frmTOLoading→Command15", 0, kPickupTime, "tonum", "42",
         [this](const std::function<void(QWidget*)>& press) {
             openOrder<frmTOLoading>(0, QStringLiteral("frmTOLoading"), [&](frmTOLoading& d) { press(d.Command15); });
         }},
        {"the waiting window's 호출", "frmWaitLoading→Command9", 1, detailtest::kWaitState, "msgt", "호출",
         [this](const std::function<void(QWidget*)>& press) {
             openOrder<frmWaitLoading>(1, QStringLiteral("frmWaitLoading"), [&](frmWaitLoading& w) { press(w.Command9); });
         }},
    };
    for (const auto& b : buttons) {
        for (const std::vector<int>& times : {std::vector<int>{0, 150}, std::vector<int>{0, 150, 300}}) {
            SCOPED_TRACE(Trace(b.name, times));
            bool pressed = false;
            b.open([&](QWidget* button) {
                ASSERT_TRUE(button->isVisible()) << "the button is not shown";
                QWidget* window = button->window();
                const QPoint at = Mouse::screenPoint(button);
                Mouse::click(window, at);
                ASSERT_EQ(sent(b.path, b.field, b.value), 1);
                ASSERT_TRUE(button->isVisible()) << "the answer did not show the button again";
                LaterClicks(times, window, at);
                pressed = true;
                EXPECT_EQ(sent(b.path), 1);
                QStringList lines;
                for (std::size_t i = 1; i < times.size(); ++i) lines << DropLine(b.window, kAfterRequest, b.window, times[i]);
                EXPECT_EQ(DroppedLines(), lines);

                Mouse::pass(1000);
                Mouse::click(window, at);
                EXPECT_EQ(sent(b.path, b.field, b.value), 2);
                EXPECT_EQ(DroppedLines(), lines);
            });
            EXPECT_TRUE(pressed);
            next();
        }
    }
}

// Steady tapping on a window that opened under the mouse at the burst's first tap (the board's menu
// entry "호출 화면 설정" over the settings window's volume slider): the taps within two seconds of
// the first are the rest of that burst, dropped and logged; from then on the window has stood long
// enough to be seen, and every tap acts.
TEST_F(PressRuleWindowsTest, SteadyTappingOnAWindowThatOpenedUnderABurstActsFromTwoSecondsOn)
{
    frmMain& b = boardOn(0, QStringLiteral("42"));
    QPoint at;
    ASSERT_NO_FATAL_FAILURE(menuOverTheSlider(b, at));

    constexpr int kEvery = 300, kTaps = 14;
    std::vector<int> acted;   // the taps (by their time from the first) whose press reached the slider
    bool tapped = false;
    whileOpen<frmSetting>(QStringLiteral("frmSetting"), [&](frmSetting& f) {
        struct Presses : QObject {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                // The second press of a pair reaches a widget as its double-click.
                if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) ++n;
                return false;
            }
        } presses;
        f.Slider1->installEventFilter(&presses);
        const int volume = f.Slider1->position();
        for (int t = kEvery; t < kTaps * kEvery; t += kEvery) {
            Mouse::pass(kEvery - 40);
            const int before = presses.n;
            Mouse::click(f.window(), at);
            if (presses.n > before) acted.push_back(t);
        }
        f.Slider1->removeEventFilter(&presses);
        tapped = true;
        EXPECT_NE(f.Slider1->position(), volume) << "no tap moved the slider";
        QStringList lines;
        for (int t = kEvery; t < platform::kBurstMs; t += kEvery)
            lines << DropLine("frmSetting→" + f.Slider1->objectName(), kOtherWindow, "mnuBoard", t);
        EXPECT_EQ(DroppedLines(), lines);
    });
    Mouse::click(b.mnuBoard, at);   // the first tap: on the menu's entry
    EXPECT_TRUE(tapped);
    std::vector<int> expected;
    for (int t = kEvery; t < kTaps * kEvery; t += kEvery)
        if (t >= platform::kBurstMs) expected.push_back(t);
    EXPECT_EQ(acted, expected);
}

// The board held by a poll whose shop does not answer for half a minute: what staff click
// meanwhile (the "예약" tab, then the "포장" tab, then a double-click on an order of the list) reaches
// the board only once the poll is over, when the lists may have been rebuilt under it. Those
// clicks act on nothing, each press logged; made after the hold, they act.
TEST_F(PressRuleWindowsTest, ClicksMadeWhileAPollHoldsTheBoardActOnNothingAndAreLogged)
{
    frmMain& b = boardOn(0, QStringLiteral("42"));
    int opened = 0;
    whileOpen<frmTOLoading>(QStringLiteral("frmTOLoading"), [&](frmTOLoading&) { ++opened; });
    const auto tabPresses = [] { return testenv::LogEntries(testenv::ReadLog()).filter("CMD_Click Start ").size(); };
    // As on a real display: the window system's clock runs with the program's, and a click made
    // at once is taken at once.
    platform::ReadWindowSystemTimesForTest(true);
    const std::int64_t origin = Mouse::clickForTheDisplaysClock(b.window(), Mouse::screenPoint(b.CMD[0]));
    read();
    ASSERT_TRUE(DroppedLines().isEmpty());

    constexpr int kHold = 30000;
    const QPoint row = b.L2[0]->viewport()->mapToGlobal(b.L2[0]->viewport()->rect().topLeft() + QPoint(40, 10));
    const struct {
        int ms;   // made this long into the hold
        QPoint at;
        QString pressed;
    } clicks[] = {
        {2000, Mouse::screenPoint(b.CMD[3]), "frmMain→CMD(3)"},   // "예약"
        {5000, Mouse::screenPoint(b.CMD[0]), "frmMain→CMD(0)"},   // "포장"
        {14000, row, "frmMain→L2(0)"},                             // a double-click on order 42
        {14150, row, "frmMain→L2(0)"},
    };
    // Made on the display's clock, which runs with the program's.
    const int start = int(platform::Tick() - origin);
    const QPointer<QWidget> window = b.window();
    auto held = std::make_shared<std::atomic<bool>>(false);
    // The poll's list request: the shop answers it half a minute later, the order still listed; the
    // staff click meanwhile, and the window system keeps their clicks until the board takes events.
    server.handle(boardtest::kListPath[0], [&, held](const fakeshop::Request&) {
        if (!held->exchange(true)) {
            for (const auto& c : clicks) Mouse::queueClick(window, c.at, start + c.ms);
            platform::AdvanceTickForTest(kHold);
        }
        return fakeshop::Reply(boardtest::Counts(1) + boardtest::Order("42", "2026-12-10 15:30", "10", "손님42", "010-42", "포장", "",
                                                                      boardtest::Line("라면", "1")));
    });
    const qsizetype tabs = tabPresses();
    b.Timer_Refresh_Timer();
    ASSERT_TRUE(held->load()) << "the poll did not ask for the list";
    ASSERT_EQ(b.L2[0]->rowCount(), 1);
    ASSERT_TRUE(b.L2[0]->viewport()->rect().contains(b.L2[0]->viewport()->mapFromGlobal(row))) << "the double-click misses the order";
    // The board is free again: it takes what was queued meanwhile.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The window system's clock went on meanwhile, with the program's (however long this machine
    // took for the test's own steps).
    QTest::lastMouseTimestamp = int(platform::Tick() - origin);

    EXPECT_EQ(tabPresses(), tabs);
    EXPECT_EQ(b.JobNO, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(sent(kTakeoutLoad), 0);
    const QStringList lines = DroppedLines();
    ASSERT_EQ(lines.size(), qsizetype(std::size(clicks)));
    for (std::size_t i = 0; i < std::size(clicks); ++i) {
        SCOPED_TRACE(clicks[i].ms);
        const QString head = clicks[i].pressed + kLate + "누른 뒤 ";
        ASSERT_TRUE(lines[qsizetype(i)].startsWith(head) && lines[qsizetype(i)].endsWith("ms 지나 받음, 왼쪽 단추)"))
            << lines[qsizetype(i)].toStdString();
        // As long after it was made as the hold lasted from then on, less what the clocks may drift
        // (and more what this machine took for the poll's own steps).
        const int late = lines[qsizetype(i)].mid(head.size()).section("ms", 0, 0).toInt();
        EXPECT_GE(late, kHold - clicks[i].ms - 100);
        EXPECT_LT(late, kHold - clicks[i].ms + 10000);
    }

    // Made now, the double-click opens the order, and "예약" shows its channel. Each click is made
    // on the display's clock as it reads then.
    const auto madeNow = [&] { QTest::lastMouseTimestamp = int(platform::Tick() - origin); };
    Mouse::pass(500);
    madeNow();
    Mouse::click(b.window(), row);
    Mouse::pass(110);
    Mouse::click(b.window(), row);
    EXPECT_EQ(opened, 1);
    Mouse::pass(500);
    madeNow();
    Mouse::click(b.CMD[3]);
    EXPECT_EQ(tabPresses(), tabs + 1);
    EXPECT_EQ(b.JobNO, 3);
    EXPECT_EQ(DroppedLines(), lines);
}
