// The order board as the staff see it on the demo shop: the takeout channel after its first poll,
// with the demo shop's orders in every state. The grab is saved as a PNG where LOOK_BOARD_PNG names a
// file (the README's picture is made this way); the test checks only that it shows the board.
#include "DemoShop.h"
#include "board/ServedBoard.h"
#include "support/LookGrab.h"

using namespace boardtest;
using testenv::Colours;
using testenv::SaveWhereAsked;

class BoardLook : public ServedBoardTest {};

TEST_F(BoardLook, TheTakeoutChannelOfTheDemoShop)
{
    server.clearRoutes();
    demo::InstallDemoShop(server);
    StartUp::g_ShopID = demo::kShopID;
    StartUp::g_Password = demo::kPassword;
    frmMain& b = load();
    b.Show();
    ASSERT_EQ(b.JobNO, 0);
    ASSERT_GE(b.L2[0]->rowCount(), 3) << "the demo shop's takeout orders are listed";
    const QImage shot = b.window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    EXPECT_GT(Colours(shot), 20);
    SaveWhereAsked(shot, "LOOK_BOARD_PNG");
}
