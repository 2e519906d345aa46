// The item popups end to end from the picker: what they show of the item, the quantity, the
// option groups and the line they append, the countdown, and what a quick or late click does.
#include "ServedPopup.h"
#include "core/lib_MenuAdd.h"
#include "platform/Clock.h"
#include "menu/OrderTokens.h"

using namespace menutest;

namespace {

// The worked example: one group of option buttons and one of check boxes.
TestItem Jjajang()
{
    return {"7", "짜장면", "300",
            {Options("사이즈", "1", {{"보통", "0"}, {"곱빼기", "100"}}),
             Options("토핑", "0", {{"계란", "20"}, {"치즈", "30"}, {"새우", "150"}})}};
}

} // namespace

TEST_F(PopupTest, ItemWithoutOptionsAppendsItsLine)
{
    serveItems({{"5", "떡볶이", "3500", {}}});
    const QString order = openItem<frmMenuSelectSubA>("5", [&](frmMenuSelectSubA& a) {
        EXPECT_EQ(a.window()->windowTitle(), "메뉴선택_서브");
        EXPECT_EQ(a.window()->size(), QSize(645, 596));
        EXPECT_EQ(a.window()->pos(), picker().position() + QPoint(78, 80));
        EXPECT_FALSE(a.window()->draggable());
        EXPECT_EQ(a.메뉴이름->text(), "떡볶이");
        EXPECT_EQ(a.메뉴구성->text(), "떡볶이 구성");
        EXPECT_EQ(a.메뉴설명->text(), "떡볶이 설명");
        EXPECT_EQ(a.메뉴가격->text(), "3,500");
        EXPECT_EQ(a.SetNum->text(), "1");
        EXPECT_EQ(a.ssp타이머->text(), "30초");
        a.SetNum_Add_Click(1);
        EXPECT_EQ(a.Total->text(), "7,000");
        EXPECT_EQ(a.m_SELECTED, "떡볶이◈1◈2◈3500◈7000");
        a.CmdLabel_Click(3);
        EXPECT_FALSE(a.isLoaded());
    }, Line("김밥", 1, 3000));
    EXPECT_EQ(order, Line("김밥", 1, 3000) + "◈◈◈떡볶이◈1◈2◈3500◈7000");
    EXPECT_EQ(platform::Forms::get<frmMenuSelectSubA>().m_SRL, "5");
}

TEST_F(PopupTest, WorkedExampleOfOptionGroups)
{
    serveItems({Jjajang()});
    const QString order = openItem<frmMenuSelectSubB>("7", [&](frmMenuSelectSubB& b) {
        EXPECT_EQ(b.window()->size(), QSize(805, 748));
        EXPECT_EQ(b.window()->pos(), picker().position() + QPoint(0, 10));
        EXPECT_EQ(b.lbl선택갯수->text(), "2");
        EXPECT_EQ(b.AddMenu_Title[0]->text(), "1) 사이즈");
        EXPECT_EQ(b.AddMenu_Title[1]->text(), "2) 토핑");
        EXPECT_EQ(b.AddMenu_Price1[2]->caption(), "(+150)");
        b.AddMenu_Price0_Click(1);   // 곱빼기
        b.AddMenu_Check1[0]->setChecked(true);
        b.AddMenu_Price1_Click(1);
        b.SetNum_Add_Click(1);
        EXPECT_EQ(b.Total->text(), "900");
        b.CmdLabel_Click(3);
    });
    EXPECT_EQ(order, "짜장면◈1◈2◈450◈900◈◈사이즈◈곱빼기◈100◈◈토핑◈계란◈20◈치즈◈30");
}
