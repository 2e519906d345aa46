// The member search window as the staff see it, on the demo shop's members: the list after a search
// for everyone, then one member with a two-line memo. Each grab is saved as a PNG where an
// environment variable names the file (LOOK_MEMBER_LIST_PNG, LOOK_MEMBER_DETAIL_PNG), to be looked
// at; the test checks only that the grabs show the window.
#include "DemoShop.h"
#include "ServedMemberSearch.h"
#include "support/LookGrab.h"

using namespace membertest;
using testenv::Colours;
using testenv::SaveWhereAsked;

class MemberSearchLook : public MemberSearchTest {};

TEST_F(MemberSearchLook, TheListAndOneMemberOfTheDemoShop)
{
    demo::InstallDemoShop(server);
    StartUp::g_ShopID = demo::kShopID;
    StartUp::g_Password = demo::kPassword;
    frmMemberAdminForm& f = open();
    search("");
    ASSERT_GE(f.L1->rowCount(), 2);
    const QImage list = f.window()->grab().toImage();
    EXPECT_EQ(list.size(), QSize(1024, 768));
    EXPECT_GT(Colours(list), 20);
    SaveWhereAsked(list, "LOOK_MEMBER_LIST_PNG");

    // The member whose memo has two lines.
    int row = -1;
    for (int r = 0; r < f.L1->rowCount(); ++r)
        if (f.L1->cell(r, 0) == "9002") row = r;
    ASSERT_GE(row, 0);
    search("");
    pick(row);
    EXPECT_EQ(f.lbl이름->text(), QString("김바다"));
    EXPECT_EQ(f.txt메모->toPlainText().count('\n'), 1);
    const QImage one = f.window()->grab().toImage();
    EXPECT_GT(Colours(one), 20);
    SaveWhereAsked(one, "LOOK_MEMBER_DETAIL_PNG");
}
