// The member replies of the points window read into plain rows.
#include "points/MemberReplies.h"
#include "points/PointsReplies.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace points;
using namespace pointstest;

// Checks the functions that turn a raw reply text into plain rows, with no window or server
// involved. KindOf sorts a lookup reply, and ReadMemberDetail, ReadMemberList, ReadCoupons and
// ReadSettlement take out the values. The replies come from the same builders as in the window
// tests, where a changed value of "-" removes the field. Across the tests a missing text field
// reads as empty and keeps its row, while the optional fields of a settlement stay unset.
TEST(MemberRepliesTest, TheKindOfALookupReplyIsTestedInTheServersOrder)
{
    struct Case { QString reply; LookupKind kind; };
    // The "없습니당" is looked for first, then a single opening tag makes one member, and whatever is
    // left is a list. MemberList therefore does not promise any members: an empty reply, a failed
    // login and an error page all end up there.
    const Case cases[] = {
        {"없습니당", LookupKind::NoMember},
        // No member wins over member blocks beside it.
        {OneMember() + "없습니당", LookupKind::NoMember},
        {OneMember(), LookupKind::OneMember},
        {ListedMember("1", "가", "010") + ListedMember("2", "나", "010"), LookupKind::MemberList},
        {"", LookupKind::MemberList},
        {"로그인 실패", LookupKind::MemberList},
        {"<html><body>500 Internal Server Error</body></html>", LookupKind::MemberList},
        // Truncated after its opening tag: still one member (with what it holds).
        {"<menubrrs>nums[12", LookupKind::OneMember},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOf(c.reply), c.kind) << c.reply.toStdString();
}

TEST(MemberRepliesTest, AOneMemberReplyGivesEveryFieldAsSent)
{
    const MemberDetail m = ReadMemberDetail(OneMember({}, Coupon() + Coupon({{"num", "502"}, {"couponname", "천원"}})));
    EXPECT_EQ(m.nums, "1234");
    EXPECT_EQ(m.name, "홍길동");
    EXPECT_EQ(m.sex, "남");
    EXPECT_EQ(m.birthday, "1990-05-05");
    EXPECT_EQ(m.phone, "010-1234-5678");
    EXPECT_EQ(m.level, "골드");
    // The line break marker in the memo becomes "\r\n" in the value read.
    EXPECT_EQ(m.memo, "단골\r\n매운 것 못 드심");
    EXPECT_EQ(m.pointnumbers, "3500");
    EXPECT_EQ(RatesLine(m), "현금 : 3% , 카드 : 2% , 현금영수증 : 1% ");
    EXPECT_EQ(m.minscore, "1000");
    EXPECT_EQ(m.PointUSEYN, "Y");
    EXPECT_EQ(m.PointUSE, "1");
    // Only exactly "Y" ticks a box.
    EXPECT_TRUE(m.snsi);
    EXPECT_FALSE(m.snsf);
    EXPECT_FALSE(m.snsb);
    EXPECT_TRUE(m.snse);
    ASSERT_EQ(m.coupons.size(), 2u);
    EXPECT_EQ(m.coupons[1].num, "502");
    EXPECT_EQ(m.coupons[1].couponname, "천원");
    EXPECT_TRUE(m.missing.isEmpty());
}

TEST(MemberRepliesTest, AFieldTheReplyLacksIsEmptyAndNamed)
{
    const MemberDetail m = ReadMemberDetail(OneMember({{"pcard", "-"}, {"nums", "-"}, {"snsi", "-"}}, QString()));
    EXPECT_EQ(m.pcard, "");
    EXPECT_EQ(m.nums, "");
    EXPECT_FALSE(m.snsi);
    // The names follow the order in which the fields are read, not the order of the changes above,
    // where pcard comes first.
    EXPECT_EQ(m.missing, QStringList({"nums", "pcard", "snsi"}));
    // This line keeps the place of a rate that is missing and shows a bare "%", whereas
    // FoundRatesLine leaves such a part out.
    EXPECT_EQ(RatesLine(m), "현금 : 3% , 카드 : % , 현금영수증 : 1% ");
    EXPECT_TRUE(m.coupons.empty());
}

TEST(MemberRepliesTest, TheNameIsTakenFromTheFirstNameFieldOfTheReply)
{
    // The server writes the member first; a coupon ahead of the name gives the coupon's name.
    const QString couponFirst = "<menubrrs>" + Coupon({{"couponname", "생일 쿠폰"}}) + "name[홍길동]name</menubrrs>";
    // Only the start is compared, because the value runs past the coupon's name to the first
    // "]name" after it.
    EXPECT_TRUE(ReadMemberDetail(couponFirst).name.startsWith("생일 쿠폰"));
    EXPECT_EQ(ReadMemberDetail(OneMember()).name, "홍길동");
}

TEST(MemberRepliesTest, CouponsAreReadInsideTheirBlocksWithTheirDerivedTexts)
{
    struct Case { replyfields::FieldList changes; CouponRow row; };
    // A row holds the number, name, state, discount, saving, gift and period. Each case changes
    // the default coupon just enough to move one of the derived texts, except the one that sets
    // saving, gift and a period of "0" together.
    const Case cases[] = {
        {{}, {"501", "10% 할인", "진행중", "10%", "", "", "2026-12-01 ~ 2026-12-31"}},
        {{{"USE", "N"}}, {"501", "10% 할인", "진행중지", "10%", "", "", "2026-12-01 ~ 2026-12-31"}},
        {{{"USE", "y"}}, {"501", "10% 할인", "진행중지", "10%", "", "", "2026-12-01 ~ 2026-12-31"}},
        // A value beside a flag other than "Y" is not shown.
        {{{"discountYN", "N"}}, {"501", "10% 할인", "진행중", "", "", "", "2026-12-01 ~ 2026-12-31"}},
        {{{"savingYN", "Y"}, {"saving", "500원"}, {"giftYN", "Y"}, {"giftText", "음료"}, {"timeText", "0"}},
         {"501", "10% 할인", "진행중", "10%", "500원", "음료", "당일"}},
        {{{"timeText", "30"}}, {"501", "10% 할인", "진행중", "10%", "", "", "30일간"}},
        {{{"timeText", ""}}, {"501", "10% 할인", "진행중", "10%", "", "", "일간"}},
        {{{"timeText", "-"}}, {"501", "10% 할인", "진행중", "10%", "", "", "일간"}},
    };
    for (const Case& c : cases) {
        const std::vector<CouponRow> rows = ReadCoupons(OneMember({}, Coupon(c.changes)));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], c.row) << Coupon(c.changes).toStdString();
    }
}

TEST(MemberRepliesTest, ACouponStartsEmptyNeverWithThePreviousCouponsValues)
{
    // The second block leaves out the saving and its flag, so "5%" in its row could only have come
    // from the first coupon.
    const QString reply = OneMember({}, Coupon({{"savingYN", "Y"}, {"saving", "5%"}}) +
                                            Coupon({{"num", "-"}, {"couponname", "-"}, {"savingYN", "-"}, {"saving", "-"}}));
    const std::vector<CouponRow> rows = ReadCoupons(reply);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].saving, "5%");
    EXPECT_EQ(rows[1].num, "");
    EXPECT_EQ(rows[1].couponname, "");
    EXPECT_EQ(rows[1].saving, "");
}

TEST(MemberRepliesTest, AListGivesOneRowPerMemberBlock)
{
    // The second block has only a name. It must still give a row, with number and phone empty,
    // rather than be dropped or filled from the first.
    const QString reply = ListedMember("11", "김하늘", "010-1111-2222") + "<menubrrs>name[김바다]name</menubrrs>";
    const std::vector<MemberListRow> rows = ReadMemberList(reply);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (MemberListRow{"11", "김하늘", "010-1111-2222"}));
    EXPECT_EQ(rows[1], (MemberListRow{"", "김바다", ""}));
    EXPECT_TRUE(ReadMemberList("").empty());
}

TEST(MemberRepliesTest, TheSettlementsAnswerIsJudgedByItsFirstMarker)
{
    using O = SettlementOutcome;
    struct Case { QString reply; O outcome; };
    // First means the order of the tests, not the place in the text: "완료 포인트모잘람" is a shortage
    // although "완료" stands ahead of it. Done is given only when no refusal is found, and an empty
    // reply or an error page is Other, not success.
    const Case cases[] = {
        {"문자열틀림", O::WrongCode},
        {"문자열틀림 완료", O::WrongCode},
        {"최소포인트부족", O::BelowMinimum},
        {"쿠폰모잘람", O::ShortOf},
        {"포인트모잘람", O::ShortOf},
        {"완료 포인트모잘람", O::ShortOf},
        {"완료", O::Done},
        {"", O::Other},
        {"<html>500</html>", O::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadSettlement(c.reply).outcome, c.outcome) << c.reply.toStdString();

    // A shortage brings the current points, the minimum and the coupons with it.
    const SettlementReply shortOf =
        ReadSettlement("포인트모잘람pointnumbers[3000]pointnumbers minscore[1000]minscore" + Coupon() + Coupon());
    EXPECT_EQ(shortOf.pointnumbers, QString("3000"));
    EXPECT_EQ(shortOf.minscore, "1000");
    EXPECT_EQ(shortOf.coupons.size(), 2u);
    // Unset is kept apart from an empty text, so a caller can tell that the reply did not give the
    // points.
    EXPECT_FALSE(ReadSettlement("쿠폰모잘람").pointnumbers.has_value());

    EXPECT_EQ(ReadSettlement("완료msgText[첫째!줄바꿈!둘째]msgText").msgText, QString("첫째\r\n둘째"));
    EXPECT_FALSE(ReadSettlement("완료").msgText.has_value());
}
