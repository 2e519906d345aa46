// The order board as the staff see it on the demo shop: the takeout channel after its first poll,
// with the demo shop's orders in every state, and the board's menu opened by a right-click over the
// orders. Each grab is saved as a PNG where an environment variable names a file (LOOK_BOARD_PNG,
// the README's picture, and LOOK_BOARD_MENU_PNG); the test checks only that it shows the board.
#include "DemoShop.h"
#include "board/ServedBoard.h"
#include "support/LookGrab.h"
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWindow>

using namespace boardtest;
using testenv::Colours;
using testenv::SaveWhereAsked;

class BoardLook : public ServedBoardTest {
protected:
    // The board on screen after its first poll of the demo shop, on the demo shop's own date and
    // time (its orders are of today): the clock shows, and each tab the count its poll stored.
    frmMain& demoBoard()
    {
        server.clearRoutes();
        demo::InstallDemoShop(server);
        StartUp::g_ShopID = demo::kShopID;
        StartUp::g_Password = demo::kPassword;
        platform::SetNowForTest({});
        frmMain& b = load();
        b.Show();
        b.TimerClock_Timer();
        // The tabs show the counts of the first poll at the next activation, as they do on screen
        // once the staff come back to the board.
        b.Activate();
        return b;
    }
};

TEST_F(BoardLook, TheTakeoutChannelOfTheDemoShop)
{
    frmMain& b = demoBoard();
    ASSERT_EQ(b.JobNO, 0);
    ASSERT_GE(b.L2[0]->rowCount(), 3) << "the demo shop's takeout orders are listed";
    EXPECT_FALSE(b.lblClock->text().isEmpty());
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_GT(b.ChannelCount[size_t(channel)], 0) << "the demo shop has orders in channel " << channel;
    const QImage shot = b.window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    EXPECT_GT(Colours(shot), 20);
    SaveWhereAsked(shot, "LOOK_BOARD_PNG");
}

TEST_F(BoardLook, TheMenuOverTheOrders)
{
    frmMain& b = demoBoard();
    ASSERT_GT(b.L2[0]->rowCount(), 0);
    QTest::mouseClick(b.window()->windowHandle(), Qt::RightButton, {}, QPoint(600, 300));
    ASSERT_TRUE(b.mnuBoard->isVisible());
    // The menu is a window of its own: drawn over the board's grab where it stands.
    QImage shot = b.window()->grab().toImage();
    {
        QPainter p(&shot);
        p.drawPixmap(b.mnuBoard->pos() - b.window()->pos(), b.mnuBoard->grab());
    }
    EXPECT_GT(Colours(shot), 20);
    SaveWhereAsked(shot, "LOOK_BOARD_MENU_PNG");
}
