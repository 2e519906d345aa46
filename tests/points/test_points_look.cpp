// The points window as the staff see it: narrow with the list of a shared number, wide with a
// member, and wide with the code frame after a code was sent. Each grab is saved as a PNG where an
// environment variable names the file (LOOK_POINTS_LIST_PNG, LOOK_POINTS_MEMBER_PNG,
// LOOK_POINTS_CODE_PNG), to be looked at; the test checks only that the grab shows the window.
#include "points/ServedPoints.h"
#include "support/LookGrab.h"
#include <QImage>

using namespace pointstest;
using testenv::Colours;
using testenv::SaveWhereAsked;

class PointsLookTest : public ServedPointsTest {};

TEST_F(PointsLookTest, NarrowWithAListWideWithAMemberAndWithTheCodeFrame)
{
    server.reply(kLookup, ListedMember("9001", "김하늘", "010-1111-2222") + ListedMember("9002", "김바다", "010-1111-2222"));
    frmMemberSavingUSE& list = open("01011112222");
    const QImage narrow = list.window()->grab().toImage();
    EXPECT_EQ(narrow.size(), QSize(420, 680));
    EXPECT_GT(Colours(narrow), 10);
    SaveWhereAsked(narrow, "LOOK_POINTS_LIST_PNG");
    list.Unload();

    frmMemberSavingUSE& f = openMember(
        OneMember({}, Coupon() + Coupon({{"num", "502"}, {"couponname", "천원 할인 + 5% 적립"}, {"discount", "1000원"},
                                         {"savingYN", "Y"}, {"saving", "5%"}, {"timeText", "30"}})));
    const QImage wide = f.window()->grab().toImage();
    EXPECT_EQ(wide.size(), QSize(830, 680));
    EXPECT_GT(Colours(wide), 10);
    SaveWhereAsked(wide, "LOOK_POINTS_MEMBER_PNG");

    f.txt보유금액->setText("2000");
    f.Combo1->setCurrentIndex(0);
    f.Combo1_Click();
    server.reply(kSendCode, "성공");
    answers = {platform::vbYes};
    f.CMD_Click(5);
    f.txt인증번호->setText("2222");
    const QImage code = f.window()->grab().toImage();
    EXPECT_GT(Colours(code), 10);
    SaveWhereAsked(code, "LOOK_POINTS_CODE_PNG");
}
