// A press acts only where staff aimed it. A burst's later presses act only on the very control its
// first press acted on, and only until a press of it sent a request; its first press does not act on
// a window that had just opened, nor where a window closed by the program or the window system had
// just stood (a key's close leaves the next press alone); a press taken long after it was made acts
// on nothing. Every dropped press goes with its double-click, release, drag and menu, and is told.
// The mouse is driven as the window system drives it, with its own times (WindowMouse).
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/FormPresses.h"
#include "platform/Http.h"
#include "platform/PanelButton.h"
#include "support/FakeShopServer.h"
#include "support/LongDoubleClick.h"
#include "support/StaffKeys.h"
#include "support/TestEnv.h"
#include "support/WindowMouse.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Mouse = testenv::WindowMouse;
using Drop = platform::PressDrop;

// A window of the program: a close mark at its top-right corner, a button low in it, a text box,
// and an area that counts what reaches it. Two of them stand at the same place, one over the other.
class Layer : public platform::Form {
public:
    explicit Layer(const QString& name) : platform::Form(name) {}
    platform::ClickLabel* mark = nullptr;
    platform::PanelButton* button = nullptr;
    QLineEdit* box = nullptr;
    QWidget* pad = nullptr;
    int marks = 0, buttons = 0, menus = 0;
    bool closeOnMark = false;                 // the close mark closes the window
    std::function<void()> onButton;           // what the button does besides counting

protected:
    void createControls(platform::FormWindow* w) override
    {
        w->resize(400, 300);
        mark = new platform::ClickLabel(w);
        mark->setObjectName(QStringLiteral("lblTerminate"));
        mark->setGeometry(340, 0, 60, 55);
        button = new platform::PanelButton(w);
        button->setObjectName(QStringLiteral("CMD(1)"));
        button->setGeometry(100, 200, 120, 50);
        box = new QLineEdit(w);
        box->setObjectName(QStringLiteral("txt메모"));
        box->setGeometry(10, 10, 150, 30);
        pad = new QWidget(w);
        pad->setObjectName(QStringLiteral("picPad"));
        pad->setGeometry(10, 60, 150, 100);
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, this, [this] { ++menus; });
        QObject::connect(mark, &platform::ClickLabel::clicked, this, [this] {
            ++marks;
            if (closeOnMark) Close();
        });
        QObject::connect(button, &platform::PanelButton::clicked, this, [this] {
            ++buttons;
            if (onButton) onButton();
        });
    }
    void controlsDestroyed() override
    {
        mark = nullptr;
        button = nullptr;
        box = nullptr;
        pad = nullptr;
    }
};
struct Beneath : Layer {
    Beneath() : Layer(QStringLiteral("frmBeneath")) {}
};
struct Over : Layer {
    Over() : Layer(QStringLiteral("frmOver")) {}
};

// Counts the mouse events that reach a widget.
class EventCount : public QObject {
public:
    int presses = 0, doubles = 0, releases = 0, moves = 0;
    int all() const { return presses + doubles + releases; }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        if (e->type() == QEvent::MouseButtonDblClick) ++doubles;
        if (e->type() == QEvent::MouseButtonRelease) ++releases;
        if (e->type() == QEvent::MouseMove) ++moves;
        return false;
    }
};

class PressRuleTest : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 400);
        platform::ApplyPressRule([this](const platform::IgnoredPress& p) { ignored.push_back(p); });
        // The mouse's times start afresh, as in a run of this case alone; the program's tick moves
        // on, so whatever came before is long past.
        QTest::lastMouseTimestamp = 0;
        Mouse::pass(10000);
    }
    void TearDown() override
    {
        platform::ApplyPressRule({});
        platform::ReadWindowSystemTimesForTest(false);
        platform::Forms::clear();
        m_longInterval.reset();
        ProgramTest::TearDown();
    }

    // The interval made far longer than any machine takes between a window's open or close and
    // the press after it, where the outcome hangs on the program's clock: a burst still ends
    // kBurstMs after its first press, or at a press out of reach.
    void longInterval() { m_longInterval.emplace(); }
    static int interval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

    // The windows, shown at the same place long enough ago to have been read.
    Beneath& beneath() { return shownLongAgo<Beneath>(); }
    Over& over() { return shownLongAgo<Over>(); }
    template <class W>
    static W& shownLongAgo()
    {
        auto& w = platform::Forms::get<W>();
        w.Show();
        w.window()->move(100, 100);
        QApplication::setActiveWindow(w.window());
        settle();
        return w;
    }
    // Time enough for what was shown to be read, and for any burst to be over.
    static void settle() { Mouse::pass(std::max(interval(), platform::kBurstMs) + 1); }
    // The next case starts with nothing of this one left.
    void next()
    {
        ignored.clear();
        // A box left open would keep every other window from the mouse.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w)) delete w;
        platform::Forms::clear();
        settle();
    }

    std::vector<platform::IgnoredPress> ignored;

private:
    std::optional<testenv::LongDoubleClick> m_longInterval;
};

// Presses made `times` ms after a burst's first press (each a click whose release comes 40 ms
// after its press), at one point of the screen, on the window `on` shows there.
void LaterClicks(const std::vector<int>& times, const QWidget* on, QPoint at)
{
    for (std::size_t i = 1; i < times.size(); ++i) {
        Mouse::pass(times[i] - times[i - 1] - 40);
        Mouse::click(on, at);
    }
}

std::string Trace(const char* name, const std::vector<int>& times)
{
    std::string t = name;
    for (const int ms : times) t += " " + std::to_string(ms);
    return t + " ms";
}

} // namespace

TEST_F(PressRuleTest, ALaterPressOfABurstActsOnlyOnTheVeryControlItsFirstPressActedOn)
{
    // What the first click on the upper window's button does; the later presses go to the same
    // point of the screen.
    const struct {
        const char* name;
        std::function<void(Over&)> click;   // makes the first click's effect
        std::optional<Drop> why;             // the later presses are dropped so; none: they act
        const char* window;                  // the window they land on
        bool beneathShown = true;            // the window beneath stands under the upper one
    } cases[] = {
        {"nothing but its own", [](Over&) {}, std::nullopt, "frmOver"},
        // A panel hidden and shown again by a fill: the control is still there, as it was.
        {"hides it and shows it again", [](Over& o) {
             o.button->hide();
             o.button->show();
         }, std::nullopt, "frmOver"},
        // An answer shows another button where it stood.
        {"swaps in another control", [](Over& o) {
             auto* other = new platform::PanelButton(o.window());
             other->setObjectName(QStringLiteral("CMD(2)"));
             other->setGeometry(o.button->geometry());
             o.button->hide();
             other->show();
         }, Drop::OtherControl, "frmOver"},
        {"disables it", [](Over& o) { o.button->setEnabled(false); }, Drop::OtherControl, "frmOver"},
        {"moves it", [](Over& o) { o.button->move(o.button->pos() + QPoint(2, 0)); }, Drop::OtherControl, "frmOver"},
        {"closes its window", [](Over& o) { o.Close(); }, Drop::OtherWindow, "frmBeneath"},
        {"opens a window under the mouse", [](Over&) {
             auto& b = platform::Forms::get<Beneath>();
             b.Show();
             b.window()->move(100, 100);
             b.window()->raise();
         }, Drop::OtherWindow, "frmBeneath", false},
    };
    const std::vector<std::vector<int>> bursts = {{0, 100}, {0, 250}, {0, 200, 420}, {0, 150, 300, 450}, {0, 399 + 40}};
    for (const auto& c : cases) {
        for (const auto& times : bursts) {
            SCOPED_TRACE(Trace(c.name, times));
            auto& b = platform::Forms::get<Beneath>();
            if (c.beneathShown) beneath();
            Over& o = over();
            o.onButton = [&] { c.click(o); };
            const QPoint at = Mouse::screenPoint(o.button);
            Mouse::click(o.button, at);
            o.onButton = {};
            EXPECT_EQ(o.buttons, 1);
            LaterClicks(times, std::string(c.window) == "frmOver" ? o.window() : b.window(), at);
            const int later = int(times.size()) - 1;
            if (!c.why) {
                EXPECT_EQ(o.buttons, 1 + later);
                EXPECT_TRUE(ignored.empty());
            } else {
                EXPECT_EQ(o.isLoaded() ? o.buttons : 1, 1);
                if (b.isLoaded()) {
                    EXPECT_EQ(b.buttons, 0);
                }
                ASSERT_EQ(ignored.size(), std::size_t(later));
                for (int i = 0; i < later; ++i) {
                    EXPECT_EQ(ignored[i].why, *c.why);
                    EXPECT_EQ(ignored[i].window, c.window);
                    EXPECT_EQ(ignored[i].other, "frmOver→CMD(1)");
                    // From the burst's first press, as the window system timed them.
                    EXPECT_EQ(ignored[i].sinceMs, times[i + 1]);
                    EXPECT_EQ(ignored[i].button, Qt::LeftButton);
                }
            }
            next();
        }
    }
}

// A press moves the keys only where it lands on something that takes them: a button that takes
// none (a save pressed while staff type) leaves them in the box, so what staff type on goes in
// there; a press on the window's free area gives them to the window.
TEST_F(PressRuleTest, APressLeavesTheKeysInTheBoxUnlessItLandsOnWhatTakesThem)
{
    Beneath& b = beneath();
    b.box->setFocus(Qt::MouseFocusReason);
    staffkeys::Type(QStringLiteral("01"));
    Mouse::click(b.window(), Mouse::screenPoint(b.button));
    ASSERT_EQ(b.buttons, 1);
    EXPECT_EQ(staffkeys::KeysGoTo(), b.box);
    staffkeys::Type(QStringLiteral("0"));
    EXPECT_EQ(b.box->text(), "010");

    settle();
    Mouse::click(b.window(), Mouse::screenPoint(b.pad));
    EXPECT_EQ(staffkeys::KeysGoTo(), b.window());
    staffkeys::Type(QStringLiteral("9"));
    EXPECT_EQ(b.box->text(), "010");

    // Back in the box by a press, as staff put it there.
    settle();
    Mouse::click(b.window(), Mouse::screenPoint(b.box));
    EXPECT_EQ(staffkeys::KeysGoTo(), b.box);
}

TEST_F(PressRuleTest, PressesOnAControlGreyedAllAlongAreNoneOfTheRulesConcern)
{
    // The toolkit ignores them; the rule has nothing to drop or tell (a box greyed in the order's
    // state, clicked three times to pick its text).
    Over& o = over();
    o.box->setEnabled(false);
    const QPoint at = Mouse::screenPoint(o.box);
    Mouse::click(o.window(), at);
    LaterClicks({0, 100, 200}, o.window(), at);
    EXPECT_TRUE(ignored.empty());
}

TEST_F(PressRuleTest, WhatMakesAPressTheRestOfABurst)
{
    const int reach = std::max(platform::kReach, QGuiApplication::styleHints()->mouseDoubleClickDistance());
    // The first click closes the upper window by its close mark; the second press, made so, goes
    // to the mark of the window beneath: the rest of the burst is dropped, a press of its own acts.
    const struct {
        const char* name;
        int heldMs;                 // how long the first click's button was held
        int gapMs;                  // from that click's release to the second press
        QPoint moved;               // from the first click
        Qt::MouseButton button;     // of the second press
        bool rest;
    } cases[] = {
        {"at once", 40, 60, {}, Qt::LeftButton, true},
        {"the interval less a moment after the release", 40, 399, {}, Qt::LeftButton, true},
        {"exactly the interval after the release", 40, 400, {}, Qt::LeftButton, false},
        {"after a day held down, soon after its release", 600, 100, {}, Qt::LeftButton, true},
        {"with the other button", 40, 100, {}, Qt::RightButton, true},
        {"with the middle button", 40, 100, {}, Qt::MiddleButton, true},
        {"a shaky hand", 40, 100, {7, -6}, Qt::LeftButton, true},
        {"at the edge of a hand's reach", 40, 100, {reach, reach}, Qt::LeftButton, true},
        {"out of reach across", 40, 100, {reach + 1, 0}, Qt::LeftButton, false},
        {"out of reach down", 40, 100, {0, reach + 1}, Qt::LeftButton, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Beneath& b = beneath();
        Over& o = over();
        o.closeOnMark = true;
        EventCount count;
        b.mark->installEventFilter(&count);
        const QPoint at = Mouse::screenPoint(o.mark);
        Mouse::press(o.window(), at);
        Mouse::pass(c.heldMs);
        Mouse::release(o.window(), at);
        ASSERT_FALSE(o.isLoaded());
        Mouse::pass(c.gapMs);
        Mouse::click(b.window(), at + c.moved, c.button);
        EXPECT_EQ(count.all(), c.rest ? 0 : 2);
        ASSERT_EQ(ignored.size(), c.rest ? 1u : 0u);
        if (c.rest) {
            EXPECT_EQ(ignored[0].why, Drop::OtherWindow);
            EXPECT_EQ(ignored[0].control, "lblTerminate");
            EXPECT_EQ(ignored[0].other, "frmOver→lblTerminate");
            EXPECT_EQ(ignored[0].button, c.button);
        }
        b.mark->removeEventFilter(&count);
        next();
    }
}

TEST_F(PressRuleTest, ABurstEndsTwoSecondsAfterItsFirstPress)
{
    // Steady tapping on a window that opened under a burst: the burst's first press was dropped,
    // so it takes nothing, however many taps go on within the interval of each other; the first tap
    // kBurstMs after it begins a burst of its own on a window that has stood for long.
    Beneath& b = beneath();
    const QPoint at = Mouse::screenPoint(b.button);
    Over& o = platform::Forms::get<Over>();
    o.Show();
    o.window()->move(100, 100);
    Mouse::pass(100);
    Mouse::click(o.window(), at);   // the window came up under the mouse: not yet read
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].why, Drop::OpenedWindow);
    int made = 0;
    while (made + 300 < platform::kBurstMs) {
        Mouse::pass(300 - 40);
        Mouse::click(o.window(), at);
        made += 300;
    }
    EXPECT_EQ(o.buttons, 0);
    ASSERT_EQ(ignored.size(), std::size_t(1 + made / 300));
    for (std::size_t i = 1; i < ignored.size(); ++i) EXPECT_EQ(ignored[i].why, Drop::FirstDropped);
    Mouse::pass(platform::kBurstMs - made - 40);
    Mouse::click(o.window(), at);
    EXPECT_EQ(o.buttons, 1);
    Mouse::pass(300 - 40);
    Mouse::click(o.window(), at);
    EXPECT_EQ(o.buttons, 2);
    EXPECT_EQ(ignored.size(), std::size_t(1 + made / 300));
}

TEST_F(PressRuleTest, ABurstChangesTheShopAtMostOnce)
{
    fakeshop::FakeShopServer shop;
    shop.reply(QStringLiteral("/call.php"), "성공");
    shop.reply(QStringLiteral("/poll.php"), "성공");
    const auto post = [&](const QString& path) {
        platform::PostBlocking(shop.url(path), "n=303", platform::CurrentHttpLimits());
    };
    // The message-pumping wait: window events run while the answer comes.
    const auto postPumping = [&](const QString& path) {
        platform::HttpPost request(shop.url(path), "n=303", platform::CurrentHttpLimits(), platform::HttpPost::Mode::Pumping);
        while (!request.step(0)) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    const struct {
        const char* name;
        std::function<void(Over&)> button;
        std::vector<int> times;
        int calls;             // the requests the burst sent
        int acted;             // the clicks that reached the button
    } cases[] = {
        {"a request sent at once, double-clicked", [&](Over&) { post("/call.php"); }, {0, 150}, 1, 1},
        {"a request sent at once, clicked thrice", [&](Over&) { post("/call.php"); }, {0, 150, 300}, 1, 1},
        // The next press comes while the answer is awaited, its answer held until then.
        {"a request whose wait lets the next press in", [&](Over& o) {
             const std::function<void()> answer = shop.holdNext(QStringLiteral("/call.php"));
             QTimer::singleShot(0, [&o, answer] {
                 Mouse::pass(150 - 40);
                 Mouse::click(o.window(), Mouse::screenPoint(o.button));
                 answer();
             });
             postPumping("/call.php");
         }, {0}, 1, 1},
        // A poll's request, made by its timer while the burst goes on, is none of the burst's.
        {"no request of its own while a timer's goes out", [&](Over&) {
             QTimer::singleShot(0, [&] { post("/poll.php"); });
         }, {0, 150, 300}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.name, c.times));
        shop.clearRequests();
        Beneath& b = beneath();
        Over& o = over();
        o.onButton = [&] { c.button(o); };
        Mouse::click(o.button);
        o.onButton = {};
        LaterClicks(c.times, o.window(), Mouse::screenPoint(o.button));
        QCoreApplication::processEvents();
        EXPECT_EQ(shop.count(QStringLiteral("/call.php")), c.calls);
        EXPECT_EQ(o.buttons, c.acted);
        EXPECT_EQ(b.buttons, 0);
        const std::size_t presses = c.name == std::string("a request whose wait lets the next press in") ? 2 : c.times.size();
        ASSERT_EQ(ignored.size(), presses - std::size_t(c.acted));
        for (const auto& p : ignored) {
            EXPECT_EQ(p.why, Drop::AfterRequest);
            EXPECT_EQ(p.control, "CMD(1)");
        }
        // Pressed again a second later, it sends again.
        if (c.calls > 0) {
            o.onButton = [&] { post("/call.php"); };
            Mouse::pass(1000);
            Mouse::click(o.button);
            EXPECT_EQ(shop.count(QStringLiteral("/call.php")), c.calls + 1);
        }
        next();
    }
}

TEST_F(PressRuleTest, TheFirstPressActsExceptOnAWindowJustOpenedOrWhereAWindowJustWent)
{
    // On the program's clock: made long enough not to hang on the machine's pace.
    longInterval();
    // The upper window stands over the button beneath, away from its pad.
    const auto upper = [] {
        Over& o = platform::Forms::get<Over>();
        o.Show();
        o.window()->move(190, 290);
        return &o;
    };
    const struct {
        const char* name;
        // Opens or closes a window over the button beneath; returns the window over it now.
        std::function<QWidget*(Beneath&)> change;
        std::optional<Drop> inside;    // a press on the button, or what lies over it now
        bool modal = false;            // it keeps the window beneath from the mouse while it stands
    } cases[] = {
        {"a window opened by the program", [&](Beneath&) { return upper()->window(); }, Drop::OpenedWindow},
        {"a box come up", [](Beneath& b) -> QWidget* {
             auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Quenal"), QStringLiteral("적립을 하시겠습니까?"),
                                         QMessageBox::Yes | QMessageBox::No, b.window());
             box->setAttribute(Qt::WA_DeleteOnClose);
             box->show();
             QAbstractButton* yes = box->button(QMessageBox::Yes);
             box->move(box->pos() + Mouse::screenPoint(b.button) - Mouse::screenPoint(yes));
             return box;
         }, Drop::OpenedWindow, true},
        {"a window the program closed", [&](Beneath&) -> QWidget* {
             Over* o = upper();
             settle();
             o->Unload();
             return nullptr;
         }, Drop::ClosedWindow},
        {"a window the program closed from a timer", [&](Beneath&) -> QWidget* {
             Over* o = upper();
             settle();
             QTimer::singleShot(0, [o] { o->Unload(); });
             EXPECT_TRUE(testenv::WaitUntil([&] { return !o->isLoaded(); }));
             return nullptr;
         }, Drop::ClosedWindow},
        {"a window the window system closed", [&](Beneath&) -> QWidget* {
             Over* o = upper();
             settle();
             testenv::WindowSystemClose(o->window());
             EXPECT_FALSE(o->isLoaded());
             return nullptr;
         }, Drop::ClosedWindow},
        // Closed by the program well after the staff's last key (a countdown).
        {"a window typed into, then closed by the program", [&](Beneath&) -> QWidget* {
             Over* o = upper();
             settle();
             QApplication::setActiveWindow(o->window());
             QTest::keyClicks(o->box, QStringLiteral("010"));
             settle();
             o->Unload();
             return nullptr;
         }, Drop::ClosedWindow},
        // A key the program sends a control is no key of the staff's.
        {"a window the program closed right after a key of its own", [&](Beneath&) -> QWidget* {
             Over* o = upper();
             settle();
             for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent key(t, Qt::Key_Return, Qt::NoModifier);
                 QCoreApplication::sendEvent(o->box, &key);
             }
             o->Unload();
             return nullptr;
         }, Drop::ClosedWindow},
        // Closed by a click of the staff's on its close mark: a press away from that click is their
        // next act, wherever it lands.
        {"a window closed by its close mark", [&](Beneath&) -> QWidget* {
             Over* o = upper();
             settle();
             o->closeOnMark = true;
             Mouse::click(o->mark);
             EXPECT_FALSE(o->isLoaded());
             return nullptr;
         }, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const bool inside : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (inside ? ", inside" : ", outside"));
            Beneath& b = beneath();
            QWidget* over = c.change(b);
            Mouse::pass(200);
            const int before = b.buttons;
            EventCount count;
            b.pad->installEventFilter(&count);
            if (inside) {
                Mouse::click(over ? over : b.window(), Mouse::screenPoint(b.button));
            } else {
                const QPoint pad = Mouse::screenPoint(b.pad, QPoint(5, 5));
                ASSERT_TRUE(!over || !over->frameGeometry().contains(pad));
                Mouse::click(b.window(), pad);
            }
            b.pad->removeEventFilter(&count);
            if (!inside && c.modal) {
                EXPECT_TRUE(ignored.empty());
                next();
                continue;
            }
            if (inside && c.inside) {
                ASSERT_EQ(ignored.size(), 1u);
                EXPECT_EQ(ignored[0].why, *c.inside);
                EXPECT_GE(ignored[0].sinceMs, 200);
                EXPECT_EQ(b.buttons, before);
            } else {
                EXPECT_TRUE(ignored.empty());
                if (inside) {
                    EXPECT_EQ(b.buttons, before + 1);
                } else {
                    EXPECT_EQ(count.all(), 2);
                }
            }
            next();
        }
    }
}

TEST_F(PressRuleTest, AWindowClosedByAKeyDropsNoPressWhereItStood)
{
    longInterval();
    const auto question = [](Beneath& b) {
        auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Quenal"), QStringLiteral("포장 취소 하시겠습니까?"),
                                    QMessageBox::Yes | QMessageBox::No, b.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("예(&Y)"));
        box->button(QMessageBox::No)->setText(QStringLiteral("아니요(&N)"));
        box->show();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        box->move(box->pos() + Mouse::screenPoint(b.button) - Mouse::screenPoint(yes));
        QApplication::setActiveWindow(box);
        settle();
        return QPointer<QMessageBox>(box);
    };
    const struct {
        const char* name;
        std::function<void(Beneath&)> close;
    } cases[] = {
        {"a box answered by Return", [&](Beneath& b) {
             auto box = question(b);
             QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Return);
         }},
        {"a box answered by Escape", [&](Beneath& b) {
             auto box = question(b);
             QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Escape);
         }},
        {"a box answered by the space bar", [&](Beneath& b) {
             auto box = question(b);
             QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Space);
         }},
        // The button shows itself pressed a moment before it answers.
        {"a box answered by the letter of its Yes", [&](Beneath& b) {
             auto box = question(b);
             QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_Y);
             EXPECT_TRUE(testenv::WaitUntil([&] { return !box || !box->isVisible(); }));
         }},
        {"a box answered by the letter of its No", [&](Beneath& b) {
             auto box = question(b);
             QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key_N);
             EXPECT_TRUE(testenv::WaitUntil([&] { return !box || !box->isVisible(); }));
         }},
        {"a window closed by Escape", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->move(100, 100);
             QObject::connect(new QShortcut(Qt::Key_Escape, o.window()), &QShortcut::activated, &o, [&o] { o.Close(); });
             QApplication::setActiveWindow(o.window());
             settle();
             QTest::keyClick(o.window(), Qt::Key_Escape);
             EXPECT_FALSE(o.isLoaded());
         }},
    };
    for (const auto& c : cases) {
        for (const int gap : {150, 250, 350}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(gap) + " ms");
            Beneath& b = beneath();
            c.close(b);
            QCoreApplication::processEvents();
            Mouse::pass(gap);
            Mouse::click(b.window(), Mouse::screenPoint(b.button));
            EXPECT_EQ(b.buttons, 1);
            EXPECT_TRUE(ignored.empty());
            next();
        }
    }
}

TEST_F(PressRuleTest, APressTakenLongAfterItWasMadeActsOnNothing)
{
    // As on a real display: the window system's clock runs with the program's (however long this
    // machine takes for the test's own steps), and a click made at once is taken at once.
    platform::ReadWindowSystemTimesForTest(true);
    Beneath& b = beneath();
    const QPoint at = Mouse::screenPoint(b.button);
    const std::int64_t origin = Mouse::clickForTheDisplaysClock(b.window(), at);
    ASSERT_EQ(b.buttons, 1);
    const auto onTheDisplaysClock = [&] { QTest::lastMouseTimestamp = int(platform::Tick() - origin); };
    // The program is held (a poll, a request) while the staff press: the press reaches it only
    // once the hold is over. The window system's clock went on meanwhile.
    const auto heldThenClicked = [&](int held) {
        onTheDisplaysClock();
        platform::AdvanceTickForTest(held);
        Mouse::click(b.window(), at);
    };
    for (const int held : {platform::kLateMs + 50, 5000, 14250}) {
        SCOPED_TRACE(held);
        ignored.clear();
        settle();
        const int before = b.buttons;
        heldThenClicked(held);
        EXPECT_EQ(b.buttons, before);
        ASSERT_EQ(ignored.size(), 1u);
        EXPECT_EQ(ignored[0].why, Drop::Late);
        // Less what the clocks may drift apart meanwhile.
        EXPECT_GT(ignored[0].sinceMs, held - 100);
        EXPECT_LT(ignored[0].sinceMs, held + 10000);
        EXPECT_EQ(ignored[0].control, "CMD(1)");
    }
    // Held less long, or pressed once the hold is over: it acts.
    for (const int held : {0, 500}) {
        SCOPED_TRACE(held);
        ignored.clear();
        settle();
        const int before = b.buttons;
        heldThenClicked(held);
        EXPECT_EQ(b.buttons, before + 1);
        EXPECT_TRUE(ignored.empty());
    }
    // Keys typed during a hold still arrive.
    b.box->setFocus();
    platform::AdvanceTickForTest(5000);
    QTest::keyClicks(b.box, QStringLiteral("303"));
    EXPECT_EQ(b.box->text(), "303");
}

TEST(WindowSystemClock, TellsWhenTheWindowSystemMadeAnEvent)
{
    platform::WindowSystemClock clock;
    // Its clock starts anywhere; an event taken at once sets the offset.
    EXPECT_EQ(clock.madeAt(5000, 100000), 100000);
    EXPECT_EQ(clock.madeAt(5100, 100100), 100100);
    // Taken 1.5 s after it was made.
    EXPECT_NEAR(clock.madeAt(5200, 101700), 100200, 5);
    // Taken sooner than any before: that is the offset from now on.
    EXPECT_EQ(clock.madeAt(7000, 101950), 101950);
    EXPECT_EQ(clock.madeAt(7100, 102050), 102050);
    // A clock that runs a little slow (100 ppm) drifts by less than the allowance: no event looks
    // late, however long it runs.
    std::int64_t stamp = 7100, now = 102050;
    for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            now += 60000;
            stamp += 60000 - 6;   // 100 ppm slow
            EXPECT_GE(clock.madeAt(quint64(stamp), now), now - 10);
        }
    // A freeze after a long pause still shows.
    EXPECT_LT(clock.madeAt(quint64(stamp + 1000), now + 11000), now + 2000);
    // The window system's clock wrapped round or restarted: a fresh start.
    EXPECT_EQ(clock.madeAt(20, now + 12000), now + 12000);
    EXPECT_EQ(clock.madeAt(120, now + 12100), now + 12100);
}

TEST_F(PressRuleTest, ADroppedPressGoesWithItsDoubleClickReleaseDragAndMenu)
{
    longInterval();
    Beneath& b = beneath();
    EventCount count;
    b.pad->installEventFilter(&count);
    const QPoint at = Mouse::screenPoint(b.pad);
    const auto rightClick = [&] {
        // The toolkit asks for the menu on the right button's press.
        Mouse::press(b.window(), at, Qt::RightButton);
        Mouse::pass(40);
        Mouse::release(b.window(), at, Qt::RightButton);
    };
    // A double-click, then a press dragged with the button held (a drag that would select what
    // lies under it).
    const auto doubleAndDrag = [&] {
        Mouse::pass(60);
        Mouse::click(b.window(), at);
        Mouse::pass(60);
        Mouse::click(b.window(), at);
        Mouse::pass(60);
        Mouse::press(b.window(), at);
        Mouse::move(b.window(), at + QPoint(30, 30));
        Mouse::pass(40);
        Mouse::release(b.window(), at + QPoint(30, 30));
    };
    // A window over it went by the program's steps: the press where it stood is dropped, menu and
    // all, and so is the rest of its burst.
    over().Unload();
    rightClick();
    EXPECT_EQ(b.menus, 0);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].button, Qt::RightButton);
    EXPECT_EQ(ignored[0].why, Drop::ClosedWindow);
    doubleAndDrag();
    EXPECT_EQ(count.all(), 0);
    EXPECT_EQ(count.moves, 0);
    ASSERT_EQ(ignored.size(), 4u);
    for (std::size_t i = 1; i < ignored.size(); ++i) EXPECT_EQ(ignored[i].why, Drop::FirstDropped);

    // Made later, all of it arrives.
    settle();
    rightClick();
    EXPECT_EQ(b.menus, 1);
    settle();
    doubleAndDrag();
    // The toolkit hands the second press on as the double-click.
    EXPECT_EQ(count.presses, 3);
    EXPECT_EQ(count.doubles, 1);
    EXPECT_EQ(count.releases, 4);
    EXPECT_EQ(count.moves, 1);
    EXPECT_EQ(ignored.size(), 4u);
}

TEST_F(PressRuleTest, TheReportNamesTheControlNotTheToolkitsInnerPart)
{
    longInterval();
    Beneath& b = beneath();
    auto* list = new QListWidget(b.window());
    list->setObjectName(QStringLiteral("L2(0)"));
    list->setGeometry(170, 10, 150, 150);
    list->addItems({QStringLiteral("101"), QStringLiteral("102")});
    list->show();
    Over& o = over();
    o.Unload();
    // The press reaches the list's inner area, which the toolkit names itself.
    Mouse::click(b.window(), list->viewport()->mapToGlobal(QPoint(10, 5)));
    EXPECT_EQ(list->currentRow(), -1);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].control, "L2(0)");
    EXPECT_EQ(ignored[0].other, "frmOver");
}

TEST_F(PressRuleTest, KeysStillReachTheWindowBeneath)
{
    Beneath& b = beneath();
    over().Unload();
    QApplication::setActiveWindow(b.window());
    b.box->setFocus();
    QTest::keyClicks(b.box, QStringLiteral("010"));
    EXPECT_EQ(b.box->text(), "010");
    EXPECT_TRUE(ignored.empty());
}

TEST_F(PressRuleTest, WhatIsNoCloseLeavesThePressAlone)
{
    longInterval();
    QComboBox* combo = nullptr;
    const std::vector<std::pair<const char*, std::function<void(Beneath&)>>> cases = {
        // A menu or a drop-down list the program closes, away from the press.
        {"a menu", [](Beneath& b) {
             QMenu menu(b.window());
             menu.addAction(QStringLiteral("회원 검색"));
             menu.popup(b.window()->mapToGlobal(QPoint(20, 250)));
             menu.hide();
         }},
        {"a drop-down list", [&](Beneath& b) {
             combo = new QComboBox(b.window());
             combo->setGeometry(10, 250, 100, 30);
             combo->addItems({QStringLiteral("포장"), QStringLiteral("매장")});
             combo->showPopup();
             combo->hidePopup();
         }},
        // Hidden only to be shown again at once (a window made topmost is built anew), long ago.
        {"a window hidden and shown again", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->move(100, 100);
             settle();
             o.Hide();
             o.Show();
         }},
        {"a window made topmost", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->move(100, 100);
             settle();
             o.MakeTopmost();
             ASSERT_TRUE(o.isVisible());
         }},
        {"a control of the window hidden", [](Beneath& b) { b.box->hide(); }},
        {"the rule turned off", [](Beneath&) {
             platform::ApplyPressRule({});
             platform::Forms::get<Over>().Show();
             platform::Forms::get<Over>().Unload();
         }},
    };
    for (const auto& [name, step] : cases) {
        SCOPED_TRACE(name);
        Beneath& b = beneath();
        step(b);
        QTest::mouseClick(b.mark, Qt::LeftButton);
        EXPECT_EQ(b.marks, 1);
        EXPECT_TRUE(ignored.empty());
        next();
    }
    EXPECT_FALSE(platform::PressRuleApplied());
    platform::ApplyPressRule([this](const platform::IgnoredPress& p) { ignored.push_back(p); });
    EXPECT_TRUE(platform::PressRuleApplied());
}

TEST_F(PressRuleTest, AWindowTheWindowSystemHidesIsNoClose)
{
    // The window system takes a window off the screen (minimised, or on another desktop): the
    // window is hidden and told so as the window system tells it (a spontaneous hide). Here the
    // program's hide of it reaches the windows as that notice instead.
    struct AsTheWindowSystem : QObject {
        QWidget* window = nullptr;
        bool eventFilter(QObject* obj, QEvent* e) override
        {
            if (obj != window || e->type() != QEvent::Hide || e->spontaneous()) return false;
            QHideEvent notice;
            QSpontaneKeyEvent::setSpontaneous(&notice);
            qApp->notify(obj, &notice);   // as the window system's events come, spontaneous
            return true;
        }
    } windowSystem;
    Beneath& b = beneath();
    Over& o = over();
    windowSystem.window = o.window();
    qApp->installEventFilter(&windowSystem);
    o.Hide();
    qApp->removeEventFilter(&windowSystem);
    ASSERT_FALSE(o.isVisible());
    Mouse::pass(100);
    Mouse::click(b.button);
    EXPECT_EQ(b.buttons, 1);
    EXPECT_TRUE(ignored.empty());
}

TEST_F(PressRuleTest, OnePressHandedToTwoWidgetsIsKnownByItsTimeAndButton)
{
    // A calendar open over its window; the staff press a button of that window outside it. The
    // press closes the calendar, and the toolkit hands the same press to the button under it (at a
    // point it maps anew), which acts; so does a double-click on it.
    Beneath& b = beneath();
    auto* date = new QDateEdit(QDate(2026, 12, 10), b.window());
    date->setCalendarPopup(true);
    date->setGeometry(10, 10, 150, 30);
    date->show();
    QApplication::setActiveWindow(b.window());
    Mouse::click(date, Mouse::screenPoint(date, QPoint(140, 15)));
    ASSERT_TRUE(date->calendarWidget()->isVisible());
    const QPoint at = Mouse::screenPoint(b.button);
    ASSERT_FALSE(date->calendarWidget()->window()->frameGeometry().contains(at));
    settle();
    Mouse::press(b.window(), at);
    EXPECT_FALSE(date->calendarWidget()->isVisible());
    Mouse::handOn(b.window(), at + QPoint(2, 1));
    Mouse::pass(40);
    Mouse::release(b.window(), at);
    EXPECT_EQ(b.buttons, 1);
    Mouse::pass(100);
    Mouse::click(b.window(), at);
    EXPECT_EQ(b.buttons, 2);
    EXPECT_TRUE(ignored.empty());

    // Another button at the same time is another press: beside the first, on another control, it
    // is the rest of the burst, dropped.
    auto* beside = new QWidget(b.window());
    beside->setObjectName(QStringLiteral("picBeside"));
    beside->setGeometry(b.button->geometry().right() + 2, b.button->y(), 30, 50);
    beside->show();
    settle();
    const QPoint edge = Mouse::screenPoint(b.button, QPoint(b.button->width() - 3, 25));
    Mouse::press(b.window(), edge);
    Mouse::handOn(b.window(), Mouse::screenPoint(beside, QPoint(5, 25)), Qt::RightButton);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].control, "picBeside");
    EXPECT_EQ(ignored[0].button, Qt::RightButton);
    EXPECT_EQ(ignored[0].why, Drop::OtherControl);
    Mouse::release(b.window(), edge);
}

TEST_F(PressRuleTest, APressTheProgramMakesIsNoPressOfTheStaffs)
{
    // It carries no time of the window system's: it acts wherever it goes, and neither continues
    // the staff's burst nor begins one.
    Beneath& b = beneath();
    Over& o = over();
    o.closeOnMark = true;
    const QPoint at = Mouse::screenPoint(o.mark);
    Mouse::click(o.window(), at);
    ASSERT_FALSE(o.isLoaded());
    const auto programPress = [&](QWidget* w) {
        for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, w->rect().center(), w->mapToGlobal(w->rect().center()), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    };
    Mouse::pass(50);
    programPress(b.mark);
    EXPECT_EQ(b.marks, 1);
    // The staff's next press is still weighed against their own last one.
    Mouse::pass(50);
    Mouse::click(b.window(), at);
    EXPECT_EQ(b.marks, 1);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].why, Drop::OtherWindow);
}
