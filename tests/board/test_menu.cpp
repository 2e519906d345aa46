// The board's menu: a right-click on the board opens it with the member search and the caller
// display's settings, each with its key beside it; the keys open the same windows wherever the
// focus is on the board; each window opens modally and shows; nothing of it works while a board
// action, switch save or loader runs. (Its look: test_board_look.cpp.)
#include "ServedBoard.h"
#include "caller_settings/frmSetting.h"
#include "members/frmMemberAdminForm.h"
#include "platform/PanelButton.h"
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

using fakeshop::Reply;

namespace {

const QString kSearch = QStringLiteral("frmMemberAdminForm");
const QString kSettings = QStringLiteral("frmSetting");

// Points of the board's window: free area of the title bar, the title, the takeout order list, a
// switch and the count strip.
const QPoint kFreeArea(300, 30), kTitle(100, 30), kOrderList(600, 300), kSwitch(347, 666), kCountStrip(500, 740);

class BoardMenuTest : public boardtest::ServedBoardTest {
protected:
    void SetUp() override
    {
        ServedBoardTest::SetUp();
        // Each window as it opens, "name shown modal", then closed as the staff close it.
        platform::SetShowModalHandler([this](platform::Form& f) {
            opened << f.formName() + (f.isVisible() ? " shown" : " hidden") +
                          (f.window()->windowModality() == Qt::ApplicationModal ? " modal" : "");
            f.Unload();
        });
    }

    // The board on screen, as the login leaves it.
    frmMain& shown()
    {
        frmMain& b = board();
        b.Show();
        return b;
    }
    // A right-click at a point of the board's window, as the window system delivers it.
    static void rightClick(frmMain& b, QPoint at)
    {
        QTest::mouseClick(b.window()->windowHandle(), Qt::RightButton, {}, at);
    }
    // A key press where the board's keys arrive: the focused control, else the window itself.
    static void press(frmMain& b, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focused = b.window()->focusWidget();
        QTest::keyClick(focused ? focused : b.window(), key, modifiers);
    }
    // Clicks an entry of the open menu; its window opens once the menu's click has run out.
    static void choose(frmMain& b, QAction* entry)
    {
        QTest::mouseClick(b.mnuBoard, Qt::LeftButton, {}, b.mnuBoard->actionGeometry(entry).center());
        QCoreApplication::processEvents();
    }
    static bool menuOpen(frmMain& b) { return b.mnuBoard && b.mnuBoard->isVisible(); }

    QStringList opened;
};

TEST_F(BoardMenuTest, ARightClickOpensTheMenuAndEachEntryItsWindow)
{
    frmMain& b = shown();
    ASSERT_NE(b.mnuBoard, nullptr);
    QStringList entries;
    for (QAction* a : b.mnuBoard->actions()) entries << a->text();
    EXPECT_EQ(entries, QStringList({"회원 검색\tF3", "호출 화면 설정\tF9"}));

    for (QPoint at : {kFreeArea, kTitle, kOrderList, kSwitch, kCountStrip}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x() << "," << at.y());
        rightClick(b, at);
        ASSERT_TRUE(menuOpen(b));
        b.mnuBoard->hide();
    }
    // Where the click was (the test's screen is smaller than the board: a menu at the board's
    // edges moves inside the screen).
    rightClick(b, kOrderList);
    EXPECT_EQ(b.mnuBoard->pos(), b.window()->mapToGlobal(kOrderList));
    b.mnuBoard->hide();

    struct Case {
        QAction* entry;
        QString window;
    };
    for (const Case& c : {Case{b.mnu회원검색, kSearch}, Case{b.mnu호출화면설정, kSettings}}) {
        SCOPED_TRACE(c.window.toStdString());
        opened.clear();
        rightClick(b, kOrderList);
        ASSERT_TRUE(menuOpen(b));
        choose(b, c.entry);
        EXPECT_FALSE(menuOpen(b));
        EXPECT_EQ(opened, QStringList{c.window + " shown modal"});
    }
    // The member search opened as its openers open it: its first activation was due.
    EXPECT_TRUE(plainLog().contains("  [frmMemberAdminForm→Form_Activate] Enter"));
    // The settings window read and wrote its settings file as it opened and closed.
    EXPECT_FALSE(testenv::ReadFile(path("Quenal.cfg")).isEmpty());
}

TEST_F(BoardMenuTest, TheRightButtonOnlyOpensTheMenuAndSparesTheButtons)
{
    frmMain& b = shown();
    // Over an order list it leaves the staff's pick where it was: a ready after the menu still
    // falls on the order picked.
    for (const QString n : {"101", "102", "103"}) b.L2[0]->addRowCells({n, "손님" + n});
    b.L2[0]->selectRow(0);
    const QRect third = b.L2[0]->visualRect(b.L2[0]->model()->index(2, 1));
    rightClick(b, b.L2[0]->viewport()->mapTo(b.window(), third.center()));
    EXPECT_TRUE(menuOpen(b));
    EXPECT_EQ(b.L2[0]->selectedRow(), 0);
    b.mnuBoard->hide();

    int drags = 0;
    platform::SetDragStartHandler([&](platform::FormWindow&) { ++drags; });
    rightClick(b, kFreeArea);
    EXPECT_TRUE(menuOpen(b));
    EXPECT_EQ(drags, 0);
    b.mnuBoard->hide();
    // On the free area it starts no drag; the left button still drags the board.
    QTest::mousePress(b.window(), Qt::LeftButton, {}, kFreeArea);
    QTest::mouseRelease(b.window(), Qt::LeftButton, {}, kFreeArea);
    EXPECT_EQ(drags, 1);
    platform::SetDragStartHandler({});

    // A right-click on a command button shows its pressed look and lets go; no menu comes over it.
    const QPoint ready = b.CMD[5]->geometry().center();
    rightClick(b, ready);
    EXPECT_FALSE(menuOpen(b));
    EXPECT_EQ(b.CMD[5]->backColor(), QColor(231, 231, 231));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(BoardMenuTest, EachKeyOpensItsWindowWhereverTheFocusIs)
{
    frmMain& b = shown();
    struct Focus {
        const char* what;
        QWidget* control;   // nullptr: none, the window itself
    };
    const Focus places[] = {{"nothing", nullptr}, {"the order list", b.L2[0]}, {"a time box", b.txt최소준비시간}};
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList opens;
    };
    const Key keys[] = {{Qt::Key_F3, {}, {kSearch + " shown modal"}},
                        {Qt::Key_F9, {}, {kSettings + " shown modal"}},
                        // Not the board's keys: with a modifier, and the keys beside them.
                        {Qt::Key_F3, Qt::ControlModifier, {}},
                        {Qt::Key_F9, Qt::ShiftModifier, {}},
                        {Qt::Key_F2, {}, {}},
                        {Qt::Key_F10, {}, {}}};
    for (const Focus& f : places) {
        SCOPED_TRACE(f.what);
        if (f.control) f.control->setFocus();
        else if (QWidget* w = b.window()->focusWidget()) w->clearFocus();
        for (const Key& k : keys) {
            SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
            opened.clear();
            press(b, k.key, k.modifiers);
            EXPECT_EQ(opened, k.opens);
            EXPECT_FALSE(menuOpen(b));
        }
    }
    // The time box kept its own keys: digits still reach it.
    b.txt최소준비시간->setFocus();
    b.txt최소준비시간->clear();
    QTest::keyClicks(b.txt최소준비시간, "25");
    EXPECT_EQ(b.txt최소준비시간->text(), "25");
}

TEST_F(BoardMenuTest, NothingOpensWhileABoardActionSaveOrLoadRuns)
{
    frmMain& b = shown();
    // The staff try everything: both keys and a right-click, and an entry of a menu already open.
    auto tryAll = [this, &b] {
        press(b, Qt::Key_F3);
        press(b, Qt::Key_F9);
        rightClick(b, kOrderList);
    };

    {
        SCOPED_TRACE("a menu open when the work began");
        rightClick(b, kOrderList);
        ASSERT_TRUE(menuOpen(b));
        frmMain::Busy work(b);
        choose(b, b.mnu회원검색);
        tryAll();
        EXPECT_FALSE(menuOpen(b));
        EXPECT_TRUE(opened.isEmpty());
    }
    {
        SCOPED_TRACE("inside a switch save's wait");
        server.reply("/Admin/functionedit.php", Reply("성공").after(200));
        bool menuInside = true;
        // The reply waits for the tries: a busy machine cannot let it come first.
        const std::function<void()> release = server.holdNext("/Admin/functionedit.php");
        QTimer::singleShot(0, [&] {
            tryAll();
            menuInside = menuOpen(b);
            release();
        });
        b.p기능상태_Click(0);
        QCoreApplication::processEvents();
        EXPECT_EQ(server.count("/Admin/functionedit.php"), 1);
        EXPECT_FALSE(menuInside);
        EXPECT_FALSE(menuOpen(b));
        EXPECT_TRUE(opened.isEmpty());
    }
    {
        SCOPED_TRACE("queued behind a tab's blocking reload");
        // The keys and the click reach the board while the reload's request holds it.
        server.handle(boardtest::kListPath[0], [this, &b](const fakeshop::Request&) {
            QMetaObject::invokeMethod(b.window(), [this, &b] {
                press(b, Qt::Key_F3);
                press(b, Qt::Key_F9);
                rightClick(b, kOrderList);
            }, Qt::QueuedConnection);
            return Reply(boardtest::Counts(0));
        });
        forget();
        b.CMD_Click(0);
        QCoreApplication::processEvents();
        EXPECT_GE(server.count(boardtest::kListPath[0]), 1);
        EXPECT_FALSE(menuOpen(b));
        EXPECT_TRUE(opened.isEmpty());
    }

    // Once the board is idle again, the key works.
    press(b, Qt::Key_F3);
    EXPECT_EQ(opened, QStringList{kSearch + " shown modal"});
}

} // namespace
