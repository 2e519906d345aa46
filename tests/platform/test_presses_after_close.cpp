// The rest of a double-click that closed a window: for the double-click interval after a window
// closes or hides, a press on another window of the program is dropped with its double-click and
// release and reported (after a close by a click only near the click, after the window system's
// close only where the window's frame stood); the same press later acts. Keys are not touched,
// and a window closed by a key drops no press; menus, drop-down lists and a window shown again at
// once are no close, but the later presses of a burst begun on one of them (or on a control that
// opened a window under the mouse) belong to it and are dropped.
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/FormPresses.h"
#include "platform/PanelButton.h"
#include "support/LongDoubleClick.h"
#include "support/TestEnv.h"
#include "support/WindowMouse.h"
#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QStyleHints>
#include <QAbstractItemView>
#include <QTest>
#include <optional>
#include <functional>
#include <vector>

namespace {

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
    bool closeOnMark = false;    // the close mark closes the window
    bool hideOnButton = false;   // the button is a confirm that hides the window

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
            if (hideOnButton) Hide();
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
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        if (e->type() == QEvent::MouseButtonDblClick) ++doubles;
        if (e->type() == QEvent::MouseButtonRelease) ++releases;
        if (e->type() == QEvent::MouseMove) ++moves;
        return false;
    }
};

// The rest of a double-click on a widget, as it reaches the widget under the mouse: the second
// press, the double-click and the release.
void RestOfDoubleClick(QWidget* w, Qt::MouseButton b = Qt::LeftButton, QPoint at = QPoint())
{
    QTest::mousePress(w, b, {}, at);
    QTest::mouseDClick(w, b, {}, at);
    QTest::mouseRelease(w, b, {}, at);
}

class PressesAfterCloseTest : public testenv::ProgramTest {
protected:
    // Far longer than the toolkit's own 400 ms: the rule reads the interval the platform has.
    static constexpr int kInterval = testenv::LongDoubleClick::kInterval;

    void SetUp() override
    {
        ProgramTest::SetUp();
        m_interval.emplace();
        platform::IgnorePressesAfterClose([this](const platform::IgnoredPress& p) { ignored.push_back(p); });
    }
    void TearDown() override
    {
        platform::IgnorePressesAfterClose({});
        platform::Forms::clear();
        m_interval.reset();
        ProgramTest::TearDown();
    }

    // Both windows shown at the same place, the upper one over the lower.
    Beneath& beneath()
    {
        auto& b = platform::Forms::get<Beneath>();
        b.Show();
        b.window()->move(100, 100);
        return b;
    }
    Over& over()
    {
        auto& o = platform::Forms::get<Over>();
        o.Show();
        o.window()->move(100, 100);
        return o;
    }
    // Time passes, for the program (the platform's tick) and for the mouse (the window system's
    // time its events carry, which the test's mouse events take from QTest).
    static void pass(int ms)
    {
        platform::AdvanceTickForTest(ms);
        QTest::lastMouseTimestamp += ms;
    }
    // The interval has passed since the last close.
    static void later() { pass(kInterval); }

    std::vector<platform::IgnoredPress> ignored;

protected:
    std::optional<testenv::LongDoubleClick> m_interval;
};

} // namespace

TEST_F(PressesAfterCloseTest, EveryWayAWindowGoesDropsTheNextPressOnTheWindowBeneath)
{
    const struct {
        const char* name;
        std::function<void(Over&)> go;
        bool atTheButton;    // the click that closed it went to its button, not its close mark
        bool byTheProgram;   // no click closed it: a press anywhere beneath is the rest of it
    } ways[] = {
        {"its close mark", [](Over& o) {
             o.closeOnMark = true;
             QTest::mouseClick(o.mark, Qt::LeftButton);
         }, false, false},
        {"a confirm that hides it", [](Over& o) {
             o.hideOnButton = true;
             QTest::mouseClick(o.button, Qt::LeftButton);
         }, true, false},
        {"its own steps unload it", [](Over& o) { o.Unload(); }, false, true},
        {"a modal window that returns", [](Over& o) {
             platform::SetShowModalHandler([](platform::Form& f) {
                 auto& shown = static_cast<Over&>(f);
                 shown.closeOnMark = true;
                 QTest::mouseClick(shown.mark, Qt::LeftButton);
             });
             platform::showModal(o);
             platform::SetShowModalHandler({});
         }, false, false},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        Beneath& b = beneath();
        Over& o = over();
        w.go(o);
        ASSERT_FALSE(o.isVisible());
        // The control beneath where the closing click went (the same place on both windows), and
        // the other one, well away from it.
        QWidget* there = w.atTheButton ? static_cast<QWidget*>(b.button) : b.mark;
        QWidget* elsewhere = w.atTheButton ? static_cast<QWidget*>(b.mark) : b.button;
        const auto actedThere = [&] { return w.atTheButton ? b.buttons : b.marks; };
        const auto actedElsewhere = [&] { return w.atTheButton ? b.marks : b.buttons; };

        // The rest of the double-click there, then a click elsewhere: the staff's next act, unless
        // the program closed the window with no click of theirs.
        RestOfDoubleClick(there);
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        EXPECT_EQ(actedThere(), 0);
        EXPECT_EQ(actedElsewhere(), w.byTheProgram ? 0 : 1);
        ASSERT_EQ(ignored.size(), w.byTheProgram ? 2u : 1u);
        EXPECT_EQ(ignored[0].window, "frmBeneath");
        EXPECT_EQ(ignored[0].control, there->objectName());
        EXPECT_EQ(ignored[0].closedWindow, "frmOver");
        EXPECT_EQ(ignored[0].button, Qt::LeftButton);
        EXPECT_GE(ignored[0].sinceMs, 0);
        EXPECT_LT(ignored[0].sinceMs, kInterval);
        if (w.byTheProgram) {
            EXPECT_EQ(ignored[1].control, elsewhere->objectName());
        }
        const std::size_t dropped = ignored.size();

        // Still inside the interval, well past the toolkit's own 400 ms; this press's release
        // never comes (let go over another program), which must not hold back the next press.
        pass(kInterval / 2);
        QTest::mousePress(there, Qt::LeftButton);
        EXPECT_EQ(ignored.size(), dropped + 1);

        // Once the interval has passed the same presses act, and nothing more is reported.
        const int before = actedElsewhere();
        pass(kInterval - kInterval / 2);
        QTest::mouseClick(there, Qt::LeftButton);
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        EXPECT_EQ(actedThere(), 1);
        EXPECT_EQ(actedElsewhere(), before + 1);
        EXPECT_EQ(ignored.size(), dropped + 1);

        ignored.clear();
        platform::Forms::clear();
        later();
    }
}

TEST_F(PressesAfterCloseTest, APressTakenLateOrACloseLongAfterTheClickStillGoesWithTheClose)
{
    // The click on the close mark closed the window; the program then worked on (a list reloaded
    // from a slow server) and takes the rest of the double-click from the queue only after the
    // interval. The mouse made it right after the click all the same, however long the button
    // was held down on the mark.
    for (const bool heldDown : {false, true}) {
        SCOPED_TRACE(heldDown ? "held down" : "clicked");
        ignored.clear();
        Beneath& b = beneath();
        Over& o = over();
        o.closeOnMark = true;
        QTest::mousePress(o.mark, Qt::LeftButton);
        if (heldDown) QTest::lastMouseTimestamp += kInterval;
        QTest::mouseRelease(o.mark, Qt::LeftButton);
        ASSERT_FALSE(o.isVisible());
        platform::AdvanceTickForTest(kInterval);
        RestOfDoubleClick(b.mark);
        EXPECT_EQ(b.marks, 0);
        ASSERT_EQ(ignored.size(), 1u);
        EXPECT_GE(ignored[0].sinceMs, kInterval);
        later();
        QTest::mouseClick(b.mark, Qt::LeftButton);
        EXPECT_EQ(b.marks, 1);
        platform::Forms::clear();
        later();
    }
    // A window closed by its own steps long after the last click: a press taken right after the
    // close still goes with it.
    {
        ignored.clear();
        Beneath& b = beneath();
        Over& o = over();
        QTest::lastMouseTimestamp += kInterval;
        o.Unload();
        QTest::mouseClick(b.mark, Qt::LeftButton);
        EXPECT_EQ(b.marks, 0);
        EXPECT_EQ(ignored.size(), 1u);
        later();
        QTest::mouseClick(b.mark, Qt::LeftButton);
        EXPECT_EQ(b.marks, 1);
    }
}

TEST_F(PressesAfterCloseTest, AMessageBoxThatClosedOrCameUpWithinTheIntervalTakesNoPress)
{
    Beneath& b = beneath();
    // A box answered with a click goes from under the mouse like any window: the rest of the
    // double-click on its button lands on the button beneath it.
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Quenal"), QStringLiteral("상태변경완료!"), QMessageBox::Ok);
        box.show();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        box.move(box.pos() + b.button->mapToGlobal(b.button->rect().center()) - ok->mapToGlobal(ok->rect().center()));
        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_FALSE(box.isVisible());
        QTest::mouseClick(b.button, Qt::LeftButton);
        EXPECT_EQ(b.buttons, 0);
        ASSERT_EQ(ignored.size(), 1u);
        EXPECT_EQ(ignored[0].closedWindow, "QMessageBox");
    }
    later();
    ignored.clear();

    // A question that came up right after a close has not been read yet: a press on its Yes is
    // the rest of the double-click too, and answers nothing; later it answers.
    Over& o = over();
    o.Unload();
    QMessageBox question(QMessageBox::Question, QStringLiteral("Quenal"), QStringLiteral("적립을 하시겠습니까?"),
                         QMessageBox::Yes | QMessageBox::No);
    question.show();
    QTest::mouseClick(question.button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_TRUE(question.isVisible());
    EXPECT_EQ(question.clickedButton(), nullptr);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].window, "QMessageBox");
    EXPECT_EQ(ignored[0].control, question.button(QMessageBox::Yes)->text());
    EXPECT_EQ(ignored[0].closedWindow, "frmOver");
    later();
    QTest::mouseClick(question.button(QMessageBox::Yes), Qt::LeftButton);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(question.clickedButton(), question.button(QMessageBox::Yes));
}

TEST_F(PressesAfterCloseTest, TheRightButtonsMenuAndADragFromADroppedPressGoWithIt)
{
    Beneath& b = beneath();
    EventCount count;
    b.pad->installEventFilter(&count);
    const QPoint at(20, 20);
    const auto rightClick = [&] {
        QTest::mousePress(b.pad, Qt::RightButton, {}, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, b.pad->mapToGlobal(at));
        QCoreApplication::sendEvent(b.pad, &menu);
        QTest::mouseRelease(b.pad, Qt::RightButton, {}, at);
    };

    over().Unload();
    rightClick();
    EXPECT_EQ(b.menus, 0);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].button, Qt::RightButton);
    EXPECT_EQ(ignored[0].control, "picPad");
    // The rest of a double-click, then a press dropped and the mouse moved with the button held
    // (a drag that would select what lies under it): nothing of either arrives.
    const auto restAndDrag = [&] {
        RestOfDoubleClick(b.pad, Qt::LeftButton, at);
        QTest::mousePress(b.pad, Qt::LeftButton, {}, at);
        QTest::mouseMove(b.pad, at + QPoint(30, 30));
        QTest::mouseRelease(b.pad, Qt::LeftButton, {}, at + QPoint(30, 30));
    };
    restAndDrag();
    EXPECT_EQ(count.presses, 0);
    EXPECT_EQ(count.doubles, 0);
    EXPECT_EQ(count.releases, 0);
    EXPECT_EQ(count.moves, 0);
    EXPECT_EQ(ignored.size(), 3u);

    later();
    rightClick();
    EXPECT_EQ(b.menus, 1);
    restAndDrag();
    EXPECT_EQ(count.presses, 3);
    EXPECT_EQ(count.doubles, 1);
    EXPECT_EQ(count.releases, 3);
    EXPECT_EQ(count.moves, 1);
    EXPECT_EQ(ignored.size(), 3u);
}

TEST_F(PressesAfterCloseTest, TheReportNamesTheControlNotTheToolkitsInnerPart)
{
    Beneath& b = beneath();
    auto* list = new QListWidget(b.window());
    list->setObjectName(QStringLiteral("L2(0)"));
    list->setGeometry(170, 10, 150, 150);
    list->addItems({QStringLiteral("101"), QStringLiteral("102")});
    list->show();
    over().Unload();
    // The press reaches the list's inner area, which the toolkit names itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(list->currentRow(), -1);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].control, "L2(0)");
}

TEST_F(PressesAfterCloseTest, KeysStillReachTheWindowBeneath)
{
    Beneath& b = beneath();
    b.box->setFocus();
    over().Unload();
    b.window()->activateWindow();
    b.box->setFocus();
    QTest::keyClicks(b.box, QStringLiteral("010"));
    EXPECT_EQ(b.box->text(), "010");
    EXPECT_TRUE(ignored.empty());
}

TEST_F(PressesAfterCloseTest, WhatIsNoCloseLeavesThePressAlone)
{
    QComboBox* combo = nullptr;
    const std::vector<std::pair<const char*, std::function<void(Beneath&)>>> cases = {
        // A menu or a drop-down list closes under the click that chose from it, over its own window.
        {"a menu", [](Beneath& b) {
             QMenu menu(b.window());
             menu.addAction(QStringLiteral("회원 검색"));
             menu.popup(b.window()->mapToGlobal(QPoint(50, 50)));
             menu.hide();
         }},
        {"a drop-down list", [&](Beneath& b) {
             combo = new QComboBox(b.window());
             combo->addItems({QStringLiteral("포장"), QStringLiteral("매장")});
             combo->showPopup();
             combo->hidePopup();
         }},
        // Hidden only to be shown again at once (a window made topmost is built anew).
        {"a window hidden and shown again", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.Hide();
             o.Show();
         }},
        {"a window made topmost", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.MakeTopmost();
             ASSERT_TRUE(o.isVisible());
         }},
        {"a control of the window hidden", [](Beneath& b) { b.box->hide(); }},
        {"the rule turned off", [](Beneath&) {
             platform::IgnorePressesAfterClose({});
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
        platform::Forms::clear();
        later();
    }
    EXPECT_FALSE(platform::PressesAfterCloseIgnored());
    platform::IgnorePressesAfterClose([this](const platform::IgnoredPress& p) { ignored.push_back(p); });
    EXPECT_TRUE(platform::PressesAfterCloseIgnored());
}

namespace {

// The same rules at the platform's own double-click interval and distance, the mouse driven as the
// window system drives it.
class DoubleClickAcrossWindowsTest : public PressesAfterCloseTest {
protected:
    using Mouse = testenv::WindowMouse;
    void SetUp() override
    {
        PressesAfterCloseTest::SetUp();
        m_interval.reset();
        ASSERT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 400);
        // The mouse's times start afresh, as in a run of this case alone; the program's tick
        // moves on, so whatever came before is long past.
        QTest::lastMouseTimestamp = 0;
        Mouse::pass(10000);
    }
};

// What the first click of a double-click lands on, and where the second press lands.
struct FirstClick {
    const char* name;
    // Opens what the first click lands on and tells where on the screen that click goes.
    std::function<QPoint(Beneath&)> open;
    // The widget the first press goes to.
    std::function<QWidget*(Beneath&)> firstOn;
    QString firstWindow;   // as reported
    // After the first click: the window the second press lands on, and its control that counts.
    std::function<Layer&(Beneath&)> second;
};

} // namespace

TEST_F(DoubleClickAcrossWindowsTest, TheSecondPressOfADoubleClickBegunOnAnotherWindowDoesNothing)
{
    QPointer<QDateEdit> date;
    QPointer<QComboBox> combo;
    std::unique_ptr<QMenu> menu;
    int chosen = 0;
    const auto under = [](Beneath& b) -> Layer& { return b; };
    const FirstClick cases[] = {
        // A day of a date picker's calendar: the click picks it and the calendar closes.
        {"a day of a calendar", [&](Beneath& b) {
             date = new QDateEdit(QDate(2026, 12, 10), b.window());
             date->setCalendarPopup(true);
             date->setGeometry(170, 10, 150, 30);
             date->show();
             QObject::connect(date, &QDateEdit::dateChanged, [&] { ++chosen; });
             QApplication::setActiveWindow(b.window());
             Mouse::click(date, Mouse::screenPoint(date, QPoint(140, 15)));
             QCalendarWidget* cal = date->calendarWidget();
             EXPECT_TRUE(cal->isVisible());
             auto* view = cal->findChild<QAbstractItemView*>();
             // The 17th: in the row below the 10th's.
             const QModelIndex today = view->currentIndex();
             return view->viewport()->mapToGlobal(view->visualRect(today.siblingAtRow(today.row() + 1)).center());
         },
         [&](Beneath&) { return date->calendarWidget()->window(); }, "QCalendarPopup", under},
        // An entry of a drop-down list: the click chooses it and the list closes.
        {"an entry of a drop-down list", [&](Beneath& b) {
             combo = new QComboBox(b.window());
             combo->addItems({QStringLiteral("포장"), QStringLiteral("매장"), QStringLiteral("배달")});
             combo->setGeometry(170, 10, 150, 30);
             combo->show();
             QObject::connect(combo, &QComboBox::activated, [&] { ++chosen; });
             combo->showPopup();
             EXPECT_TRUE(combo->view()->isVisible());
             return combo->view()->viewport()->mapToGlobal(combo->view()->visualRect(combo->model()->index(2, 0)).center());
         },
         [&](Beneath&) { return combo->view()->window(); }, "QComboBoxPrivateContainer", under},
        // An entry of the right button's menu: the click runs it and the menu closes.
        {"an entry of a menu", [&](Beneath& b) {
             menu = std::make_unique<QMenu>(b.window());
             QObject::connect(menu->addAction(QStringLiteral("호출 화면 설정")), &QAction::triggered, [&] { ++chosen; });
             menu->popup(b.window()->mapToGlobal(QPoint(120, 190)));
             EXPECT_TRUE(menu->isVisible());
             return menu->mapToGlobal(menu->actionGeometry(menu->actions().at(0)).center());
         },
         [&](Beneath&) { return menu.get(); }, "QMenu", under},
        // A control whose click opens another window under the mouse: the second press lands on it.
        {"a control that opens a window", [&](Beneath& b) {
             QObject::connect(b.mark, &platform::ClickLabel::clicked, [&] {
                 ++chosen;
                 platform::Forms::get<Over>().Show();
                 platform::Forms::get<Over>().window()->move(100, 100);
             });
             return Mouse::screenPoint(b.mark);
         },
         [](Beneath& b) { return b.mark; }, "frmBeneath", [](Beneath&) -> Layer& { return platform::Forms::get<Over>(); }},
    };
    // When each press of a burst is made, from the first: a double-click, and quick bursts whose
    // later presses come within the interval of the one before, not of the first.
    const std::vector<std::vector<int>> bursts = {{0, 100}, {0, 250}, {0, 200, 420}, {0, 150, 300, 450}};
    for (const FirstClick& c : cases) {
        for (const std::vector<int>& times : bursts) {
            std::string trace = c.name;
            for (const int t : times) trace += " " + std::to_string(t);
            SCOPED_TRACE(trace + " ms");
            ignored.clear();
            chosen = 0;
            Beneath& b = beneath();
            const QPoint at = c.open(b);
            QWidget* first = c.firstOn(b);
            ASSERT_TRUE(first && first->isVisible());
            ASSERT_TRUE(first->rect().contains(first->mapFromGlobal(at)));
            Mouse::click(first, at);
            EXPECT_EQ(chosen, 1);
            // The calendar, the list and the menu closed with it.
            if (first->window() != b.window()) {
                EXPECT_FALSE(first->isVisible());
            }

            // The window under the mouse now, with its button where the first click went.
            Layer& second = c.second(b);
            ASSERT_TRUE(second.isVisible());
            second.button->move(second.window()->mapFromGlobal(at) - QPoint(10, 10));
            second.button->raise();
            EventCount count;
            second.button->installEventFilter(&count);
            for (std::size_t i = 1; i < times.size(); ++i) {
                Mouse::pass(times[i] - times[i - 1] - 40);   // each click's release came 40 ms after its press
                Mouse::click(second.button, at);
            }
            EXPECT_EQ(second.buttons, 0);
            EXPECT_EQ(count.presses + count.doubles + count.releases, 0);
            ASSERT_EQ(ignored.size(), times.size() - 1);
            for (std::size_t i = 0; i < ignored.size(); ++i) {
                EXPECT_EQ(ignored[i].window, second.formName());
                EXPECT_EQ(ignored[i].control, "CMD(1)");
                EXPECT_EQ(ignored[i].closedWindow, "");
                EXPECT_EQ(ignored[i].firstPressWindow, c.firstWindow);
                // From the burst's first press.
                EXPECT_EQ(ignored[i].sinceMs, times[i + 1]);
                EXPECT_EQ(ignored[i].button, Qt::LeftButton);
            }

            // The same press a second later acts.
            Mouse::pass(1000);
            Mouse::click(second.button, at);
            EXPECT_EQ(second.buttons, 1);
            EXPECT_EQ(ignored.size(), times.size() - 1);
            second.button->removeEventFilter(&count);

            menu.reset();
            platform::Forms::clear();
            Mouse::pass(1000);
        }
    }
}

TEST_F(DoubleClickAcrossWindowsTest, PressesAtTheStaffsOwnPaceAct)
{
    const struct {
        const char* name;
        int gap;              // from the first press to the second
        QPoint moved;         // how far the mouse went between them
        Qt::MouseButton second;
    } cases[] = {
        {"after the interval", 450, {}, Qt::LeftButton},
        {"far from the first", 100, {6, 0}, Qt::LeftButton},
        {"far down from the first", 100, {0, 6}, Qt::LeftButton},
        {"with the other button", 100, {}, Qt::RightButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ignored.clear();
        Beneath& b = beneath();
        Over& o = platform::Forms::get<Over>();
        // The first press on a control that opens a window under the mouse.
        QObject::connect(b.mark, &platform::ClickLabel::clicked, &o, [&o] {
            o.Show();
            o.window()->move(100, 100);
        });
        const QPoint at = Mouse::screenPoint(b.mark);
        Mouse::click(b.mark, at);
        ASSERT_TRUE(o.isVisible());
        EventCount count;
        o.mark->installEventFilter(&count);
        Mouse::pass(c.gap - 40);
        Mouse::press(o.window(), at + c.moved, c.second);
        Mouse::release(o.window(), at + c.moved, c.second);
        EXPECT_EQ(count.presses, 1);
        EXPECT_EQ(count.releases, 1);
        EXPECT_TRUE(ignored.empty());
        platform::Forms::clear();
        Mouse::pass(1000);
    }

    // A double-click on one window reaches it whole, and its window opens as always.
    {
        ignored.clear();
        Beneath& b = beneath();
        EventCount count;
        b.pad->installEventFilter(&count);
        const QPoint at = Mouse::screenPoint(b.pad);
        Mouse::click(b.pad, at);
        Mouse::pass(100);
        Mouse::click(b.pad, at);
        // The toolkit hands the second press on as the double-click.
        EXPECT_EQ(count.presses, 1);
        EXPECT_EQ(count.doubles, 1);
        EXPECT_EQ(count.releases, 2);
        EXPECT_TRUE(ignored.empty());
        b.pad->removeEventFilter(&count);
    }
}

TEST_F(DoubleClickAcrossWindowsTest, AWindowClosedByAKeyDropsNoPressAfterIt)
{
    // Far longer than any machine takes between a key and the close it makes, or between a close
    // and the press after it: the outcome depends on the events' times alone.
    m_interval.emplace();
    const struct {
        const char* name;
        std::function<void(Beneath&)> close;
        bool atTheMark;   // the press goes where the window's close mark was, not to the button
        bool dropped;     // the press on the window beneath 200 ms later
    } cases[] = {
        {"a box answered by Return", [](Beneath&) {
             QMessageBox box(QMessageBox::Question, QStringLiteral("Quenal"), QStringLiteral("포장 취소 하시겠습니까?"),
                             QMessageBox::Yes | QMessageBox::No);
             box.show();
             QTest::keyClick(&box, Qt::Key_Return);
             EXPECT_FALSE(box.isVisible());
             EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Yes));
         }, false, false},
        {"a box answered by a letter of its buttons", [](Beneath&) {
             QMessageBox box(QMessageBox::Question, QStringLiteral("Quenal"), QStringLiteral("메세지를 전달하시겠습니까?"),
                             QMessageBox::Yes | QMessageBox::No);
             box.button(QMessageBox::Yes)->setText(QStringLiteral("예(&Y)"));
             box.show();
             QApplication::setActiveWindow(&box);
             QTest::keyClick(&box, Qt::Key_Y);
             // The button shows itself pressed a moment first.
             EXPECT_TRUE(testenv::WaitUntil([&] { return !box.isVisible(); }));
             EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Yes));
         }, false, false},
        {"a window closed by Escape", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             QObject::connect(new QShortcut(Qt::Key_Escape, o.window()), &QShortcut::activated, &o, [&o] { o.Close(); });
             QApplication::setActiveWindow(o.window());
             QTest::keyClick(o.window(), Qt::Key_Escape);
             EXPECT_FALSE(o.isLoaded());
         }, false, false},
        // Alt+F4 is the window system's close: a press away from where the window stood acts.
        {"a window closed by Alt+F4", [](Beneath& b) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->setGeometry(QRect(b.window()->geometry().topLeft(), QSize(400, 150)));
             ASSERT_FALSE(o.window()->frameGeometry().intersects(QRect(b.button->mapToGlobal(QPoint()), b.button->size())));
             testenv::WindowSystemClose(o.window());
             EXPECT_FALSE(o.isLoaded());
         }, false, false},
        // Typed into, then closed by a click: the mouse closed it.
        {"a window typed into and closed by its close mark", [](Beneath& b) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->move(b.window()->pos());
             o.closeOnMark = true;
             QTest::keyClicks(o.box, QStringLiteral("010"));
             Mouse::click(o.mark);
             EXPECT_FALSE(o.isLoaded());
         }, true, true},
        // The program closes it by itself well after the last key (a countdown).
        {"a window the program closes after a key", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             QTest::keyClicks(o.box, QStringLiteral("010"));
             Mouse::pass(testenv::LongDoubleClick::kInterval);
             o.Unload();
         }, false, true},
        // A key the program sends a control is no act of the staff's.
        {"a window the program closes right after a key of its own", [](Beneath&) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent key(t, Qt::Key_Return, Qt::NoModifier);
                 QCoreApplication::sendEvent(o.box, &key);
             }
             o.Unload();
         }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ignored.clear();
        Mouse::pass(testenv::LongDoubleClick::kInterval);
        Beneath& b = beneath();
        c.close(b);
        Mouse::pass(200);
        Mouse::click(c.atTheMark ? static_cast<QWidget*>(b.mark) : b.button);
        EXPECT_EQ((c.atTheMark ? b.marks : b.buttons), c.dropped ? 0 : 1);
        EXPECT_EQ(ignored.size(), c.dropped ? 1u : 0u);
        platform::Forms::clear();
    }
}

TEST_F(DoubleClickAcrossWindowsTest, AWindowTheWindowSystemHidesIsNoClose)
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

TEST_F(DoubleClickAcrossWindowsTest, AfterAClickThatClosedAWindowOnlyAPressNearItIsItsRest)
{
    const int d = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    // Each closes a window lying over the button beneath by a click at the button's middle.
    const struct {
        const char* name;
        QString closed;
        std::function<void(Beneath&, QPoint)> close;
    } ways[] = {
        {"a window's confirm", "frmOver", [](Beneath&, QPoint at) {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->move(100, 100);
             o.hideOnButton = true;
             Mouse::click(o.button, at);
             EXPECT_FALSE(o.isVisible());
         }},
        {"a box's button", "QMessageBox", [](Beneath&, QPoint at) {
             QMessageBox box(QMessageBox::Information, QStringLiteral("Quenal"), QStringLiteral("상태변경완료!"), QMessageBox::Ok);
             box.show();
             QAbstractButton* ok = box.button(QMessageBox::Ok);
             box.move(box.pos() + at - Mouse::screenPoint(ok));
             Mouse::click(ok, at);
             EXPECT_FALSE(box.isVisible());
         }},
    };
    const struct {
        QPoint moved;   // from the closing click
        bool dropped;
    } presses[] = {{{0, 0}, true}, {{d, -d}, true}, {{d + 1, 0}, false}, {{0, -(d + 1)}, false}};
    for (const auto& w : ways) {
        for (const int gap : {100, 250}) {
            for (const auto& p : presses) {
                SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(gap) + " ms, moved " + std::to_string(p.moved.x()) +
                             "," + std::to_string(p.moved.y()));
                ignored.clear();
                Beneath& b = beneath();
                const QPoint at = Mouse::screenPoint(b.button);
                w.close(b, at);
                Mouse::pass(gap - 40);
                Mouse::click(b.button, at + p.moved);
                EXPECT_EQ(b.buttons, p.dropped ? 0 : 1);
                ASSERT_EQ(ignored.size(), p.dropped ? 1u : 0u);
                if (p.dropped) {
                    EXPECT_EQ(ignored[0].closedWindow, w.closed);
                    EXPECT_EQ(ignored[0].control, "CMD(1)");
                }
                platform::Forms::clear();
                Mouse::pass(1000);
            }
        }
    }
}

TEST_F(DoubleClickAcrossWindowsTest, AfterTheWindowSystemsCloseOnlyAPressWhereTheFrameStoodIsItsRest)
{
    // The window system's close has no time of its own to weigh the press against: the program's
    // tick alone tells, so the interval is made longer than any machine takes.
    m_interval.emplace();
    // Each stands with the place of a title bar's cross (its frame's top-right corner) over the
    // button beneath, away from the close mark beneath.
    const struct {
        const char* name;
        QString closed;
        std::function<QWidget*()> open;
    } windows[] = {
        {"a message box", "QMessageBox", [] {
             auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quenal"), QStringLiteral("상태변경완료!"),
                                         QMessageBox::Ok);
             box->setAttribute(Qt::WA_DeleteOnClose);
             box->show();
             return box;
         }},
        {"a window of the console", "frmOver", [] {
             Over& o = platform::Forms::get<Over>();
             o.Show();
             o.window()->resize(200, 100);
             return o.window();
         }},
    };
    for (const auto& w : windows) {
        for (const int gap : {100, 250}) {
            for (const bool inside : {true, false}) {
                SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(gap) + " ms, " + (inside ? "inside" : "outside"));
                ignored.clear();
                Mouse::pass(testenv::LongDoubleClick::kInterval);
                Beneath& b = beneath();
                QWidget* closing = w.open();
                const QPoint cross = closing->frameGeometry().topRight() + QPoint(-3, 3);
                closing->move(closing->pos() + Mouse::screenPoint(b.button) - cross);
                const QRect frame = closing->frameGeometry();
                QWidget* pressed = inside ? static_cast<QWidget*>(b.button) : b.mark;
                const QPoint at = Mouse::screenPoint(pressed);
                ASSERT_EQ(frame.contains(at), inside);
                const QPointer<QWidget> gone = closing;
                testenv::WindowSystemClose(closing);
                ASSERT_TRUE(!gone || !gone->isVisible());
                Mouse::pass(gap);
                Mouse::click(pressed, at);
                EXPECT_EQ(inside ? b.buttons : b.marks, inside ? 0 : 1);
                ASSERT_EQ(ignored.size(), inside ? 1u : 0u);
                if (inside) {
                    EXPECT_EQ(ignored[0].closedWindow, w.closed);
                    EXPECT_EQ(ignored[0].control, "CMD(1)");
                }
                platform::Forms::clear();
            }
        }
    }
}

TEST_F(DoubleClickAcrossWindowsTest, ThePressThatClosesAPopupHandedToTheWindowUnderItIsOnePress)
{
    // A calendar open over its window; the staff press a button of that window outside it. The
    // press closes the calendar, and the toolkit hands the same press (its position rounded to
    // whole pixels) to the button under it, which acts; so does a double-click on it.
    Beneath& b = beneath();
    auto* date = new QDateEdit(QDate(2026, 12, 10), b.window());
    date->setCalendarPopup(true);
    date->setGeometry(10, 10, 150, 30);
    date->show();
    QApplication::setActiveWindow(b.window());
    Mouse::click(date, Mouse::screenPoint(date, QPoint(140, 15)));
    ASSERT_TRUE(date->calendarWidget()->isVisible());
    const QPointF at = QPointF(Mouse::screenPoint(b.button)) + QPointF(0.4, 0.3);
    ASSERT_FALSE(date->calendarWidget()->window()->frameGeometry().contains(at.toPoint()));
    Mouse::pass(1000);
    Mouse::press(b.window(), at);
    EXPECT_FALSE(date->calendarWidget()->isVisible());
    Mouse::handOn(b.window(), at);
    Mouse::pass(40);
    Mouse::release(b.window(), at);
    EXPECT_EQ(b.buttons, 1);
    Mouse::pass(100);
    Mouse::click(b.window(), at);
    EXPECT_EQ(b.buttons, 2);
    EXPECT_TRUE(ignored.empty());
}
