// The points window as the staff see it: narrow with the list of a shared number, wide with a
// member, wide with the code frame after a code was sent, and wide with its pay buttons off after a
// settlement got no answer. Each grab is saved as a PNG where an environment variable names the file
// (LOOK_POINTS_LIST_PNG, LOOK_POINTS_MEMBER_PNG, LOOK_POINTS_CODE_PNG, LOOK_POINTS_UNKNOWN_PNG), to
// be looked at; the test checks only that the grab shows the window.
// The point purchase window over it, as its "포인트 구매" opens it, is a grab of the screen
// (LOOK_POINT_SELL_OVER_PNG), taken on a real display only.
#include "points/ServedPoints.h"
#include "support/LookGrab.h"
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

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

TEST_F(PointsLookTest, PayButtonsOffWhileASettlementsResultIsUnknown)
{
    platform::ScopedHttpLimits limits(shortLimits());
    frmMemberSavingUSE& f = openMember();
    server.reply(kSettle, fakeshop::Reply(500, "<html>요청을 완료할 수 없습니다</html>"));
    answers = {platform::vbYes};
    f.CMD_Click(1);
    ASSERT_TRUE(f.settlementUnknown());
    const QImage shot = f.window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(830, 680));
    EXPECT_GT(Colours(shot), 10);
    SaveWhereAsked(shot, "LOOK_POINTS_UNKNOWN_PNG");
}

TEST_F(PointsLookTest, PointPurchaseOverTheWindow)
{
    platform::Forms::get<StandInTakeout>().Load();
    server.reply("/program/SearchMember1Detail.php",
                 replyfields::Tagged({{"nums", "1234"}, {"phone", "010-1234-5678"}, {"name", "홍길동"}, {"sex", "남"},
                                      {"pointnumbers", "3500"}}));
    frmMemberSavingUSE& f = openMember();
    QString after;
    childOpen = [&](platform::Form& child) {
        auto& sell = dynamic_cast<frmPointSell&>(child);
        sell.txt충전금액->setText("10000");
        sell.Combo1->setCurrentIndex(1);   // "덤"
        sell.txt추가충전금액->setText("10");
        after = sell.lbl충전후포인트->text();
        if (qEnvironmentVariableIsSet("LOOK_POINT_SELL_OVER_PNG")) {
            QTest::qWait(300);   // the display paints what was typed
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                const QImage shot = screen->grabWindow(0).toImage();
                EXPECT_GT(Colours(shot), 10);
                SaveWhereAsked(shot, "LOOK_POINT_SELL_OVER_PNG");
            }
        }
    };
    f.CMD_Click(6);
    EXPECT_EQ(children, QStringList({"frmPointSell"}));
    EXPECT_EQ(after, "13510");   // 3500 held + 10000 bought + 10 bonus
}
