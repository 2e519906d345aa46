// The rest of a double-click that closed a window: for the double-click interval after a window
// closes or hides, a press on another window of the program is dropped with its double-click and
// release and reported; the same press later acts. Keys are not touched; menus, drop-down lists
// and a window shown again at once are no close.
#include "platform/ClickLabel.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/FormPresses.h"
#include "platform/PanelButton.h"
#include "support/LongDoubleClick.h"
#include "support/TestEnv.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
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

private:
    std::optional<testenv::LongDoubleClick> m_interval;
};

} // namespace

TEST_F(PressesAfterCloseTest, EveryWayAWindowGoesDropsTheNextPressOnTheWindowBeneath)
{
    const std::vector<std::pair<const char*, std::function<void(Over&)>>> ways = {
        {"its close mark", [](Over& o) {
             o.closeOnMark = true;
             QTest::mouseClick(o.mark, Qt::LeftButton);
         }},
        {"the window system's close", [](Over& o) { testenv::WindowSystemClose(o.window()); }},
        {"a confirm that hides it", [](Over& o) {
             o.hideOnButton = true;
             QTest::mouseClick(o.button, Qt::LeftButton);
         }},
        {"its own steps unload it", [](Over& o) { o.Unload(); }},
        {"a modal window that returns", [](Over& o) {
             platform::SetShowModalHandler([](platform::Form& f) {
                 auto& shown = static_cast<Over&>(f);
                 shown.closeOnMark = true;
                 QTest::mouseClick(shown.mark, Qt::LeftButton);
             });
             platform::showModal(o);
             platform::SetShowModalHandler({});
         }},
    };
    for (const auto& [name, go] : ways) {
        SCOPED_TRACE(name);
        Beneath& b = beneath();
        Over& o = over();
        go(o);
        ASSERT_FALSE(o.isVisible());

        // The rest of the double-click on the close mark beneath, then a click on its button.
        RestOfDoubleClick(b.mark);
        QTest::mouseClick(b.button, Qt::LeftButton);
        EXPECT_EQ(b.marks, 0);
        EXPECT_EQ(b.buttons, 0);
        ASSERT_EQ(ignored.size(), 2u);
        EXPECT_EQ(ignored[0].window, "frmBeneath");
        EXPECT_EQ(ignored[0].control, "lblTerminate");
        EXPECT_EQ(ignored[0].closedWindow, "frmOver");
        EXPECT_EQ(ignored[0].button, Qt::LeftButton);
        EXPECT_GE(ignored[0].sinceCloseMs, 0);
        EXPECT_LT(ignored[0].sinceCloseMs, kInterval);
        EXPECT_EQ(ignored[1].control, "CMD(1)");

        // Still inside the interval, well past the toolkit's own 400 ms; this press's release
        // never comes (let go over another program), which must not hold back the next press.
        pass(kInterval / 2);
        QTest::mousePress(b.mark, Qt::LeftButton);
        EXPECT_EQ(ignored.size(), 3u);

        // Once the interval has passed the same presses act, and nothing more is reported.
        pass(kInterval - kInterval / 2);
        QTest::mouseClick(b.mark, Qt::LeftButton);
        QTest::mouseClick(b.button, Qt::LeftButton);
        EXPECT_EQ(b.marks, 1);
        EXPECT_EQ(b.buttons, 1);
        EXPECT_EQ(ignored.size(), 3u);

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
        EXPECT_GE(ignored[0].sinceCloseMs, kInterval);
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
    // A box answered with a click goes from under the mouse like any window.
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Quenal"), QStringLiteral("상태변경완료!"), QMessageBox::Ok);
        box.show();
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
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
