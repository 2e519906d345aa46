// The registration window's and shop-join dialog's readers and computations, without windows.
#include "members/MemberAddReplies.h"
#include "members/SavingPreview.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace members;

namespace {
// Checks the pure functions behind the two windows, text in and value out: some pick fields out of
// the server's bracket-marked replies, the others build outgoing texts or compute saving points.
// Level assembles one complete level record for the level tests, while the remaining tests spell
// out their input as literals. Where many inputs share one rule, a table of input and expected
// result is looped over. The tests share no state, so they can run in any order.
QString Level(const QString& num, const QString& levelnum, const QString& name, const QString& cash,
              const QString& card, const QString& cashcard, const QString& point)
{
    return "<menubrrs>num[" + num + "]num levelnum[" + levelnum + "]levelnum levelname[" + name +
           "]levelname cash[" + cash + "]cash card[" + card + "]card cashcard[" + cashcard + "]cashcard point[" +
           point + "]point YN[N]YN</menubrrs>";
}
} // namespace

TEST(MemberLevels, RecordsInReplyOrderWithTheirOwnFieldsAndTheTotal)
{
    // The total stands after the last record, outside any of them, so it has to be read from the
    // reply as a whole.
    const QString reply = Level("7", "1", "일반", "3", "2", "2.5", "0") + Level("8", "2", "VIP", "5", "4", "4.5", "1000") +
                          Level("9", "3", "VVIP", "10%", "8", "9", "5000") + "pointz[1200]pointz";
    const LevelList l = ReadLevels(reply);
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run if
    // it is shorter.
    ASSERT_EQ(l.levels.size(), 3u);
    EXPECT_EQ(l.levels[0].num, "7");          // not the "1" of "levelnum["
    EXPECT_EQ(l.levels[0].levelnum, "1");
    EXPECT_EQ(l.levels[1].levelname, "VIP");
    EXPECT_EQ(l.levels[1].cash, "5");         // not the "4.5" of "cashcard["
    EXPECT_EQ(l.levels[1].card, "4");
    EXPECT_EQ(l.levels[1].cashcard, "4.5");
    EXPECT_EQ(l.levels[2].point, "5000");
    EXPECT_EQ(l.pointz, std::optional<QString>("1200"));
}

TEST(MemberLevels, EmptyOrUnknownRepliesAndMissingFields)
{
    EXPECT_TRUE(ReadLevels("").levels.empty());
    // A missing total is an empty optional, which is different from a total that was sent as an
    // empty text.
    EXPECT_FALSE(ReadLevels("").pointz);
    EXPECT_TRUE(ReadLevels("<html>error</html>").levels.empty());
    // A record without a field shows "" there, never the previous record's value.
    const LevelList l = ReadLevels(Level("1", "1", "일반", "3", "2", "2", "0") +
                                   "<menubrrs>num[2]num levelname[무등급]levelname</menubrrs>");
    ASSERT_EQ(l.levels.size(), 2u);
    EXPECT_EQ(l.levels[1].levelname, "무등급");
    EXPECT_EQ(l.levels[1].cash, "");
    EXPECT_EQ(l.levels[1].levelnum, "");
    // A record cut off at the reply's end still counts.
    EXPECT_EQ(ReadLevels("<menubrrs>num[1]num levelname[일").levels.size(), 1u);
}

TEST(MemberLevels, RateCellsShowAPercentAndReadBackWithout)
{
    // RateCell appends "%" without looking at what is there, so "3%" becomes "3%%". RateOfCell
    // drops both signs, so a rate that arrived with a percent sign comes back as plain "3".
    const struct { QString rate, cell, back; } rows[] = {
        {"3", "3%", "3"}, {"3%", "3%%", "3"}, {"", "%", ""}, {"2.5", "2.5%", "2.5"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(RateCell(r.rate), r.cell);
        EXPECT_EQ(RateOfCell(RateCell(r.rate)), r.back);
    }
}

TEST(PhoneCheckReply, OutcomesByMarkerInOrder)
{
    // The checks go from specific to general: empty reply, then the shop marker, then the
    // no-account marker. Account is what remains, with or without a name field. The reply is not
    // trimmed, so a single space is not empty.
    const struct { QString reply; PhoneOutcome outcome; } rows[] = {
        {"", PhoneOutcome::NoAnswer},
        {"매장있음", PhoneOutcome::InShop},
        {"매장있음 없습니당", PhoneOutcome::InShop},   // both: the shop's member
        {"없습니당", PhoneOutcome::NoAccount},
        {"name[김하나]name", PhoneOutcome::Account},
        {"<html>502 Bad Gateway</html>", PhoneOutcome::Account},
        {" ", PhoneOutcome::Account},
    };
    for (const auto& r : rows) EXPECT_EQ(ReadPhoneCheck(r.reply).outcome, r.outcome) << r.reply.toStdString();
}

TEST(PhoneCheckReply, SavingsTotalAndAccountDetails)
{
    // The middle block has no date on purpose, to show that each block is searched only within its
    // own bounds.
    const QString reply = "<saving>savingre[2026-01-02]savingre savingpo[100]savingpo</saving>"
                          "<saving>savingpo[50]savingpo</saving>"
                          "<saving>savingre[2026-03-04]savingre savingpo[150]savingpo</saving>"
                          "pointz[300]pointz name[김하나]name birthday[19900101]birthday sex[여성]sex "
                          "birthcheck[음력]birthcheck";
    const PhoneCheck c = ReadPhoneCheck(reply);
    ASSERT_EQ(c.savings.size(), 3u);
    EXPECT_EQ(c.savings[0].date, "2026-01-02");
    EXPECT_EQ(c.savings[1].date, "");          // not the block before's date
    EXPECT_EQ(c.savings[1].points, "50");
    EXPECT_EQ(c.savings[2].points, "150");
    EXPECT_EQ(c.pointz, std::optional<QString>("300"));
    EXPECT_EQ(c.name, std::optional<QString>("김하나"));
    EXPECT_EQ(c.birthday, std::optional<QString>("19900101"));
    EXPECT_EQ(c.sex, std::optional<QString>("여성"));
    EXPECT_EQ(c.birthcheck, std::optional<QString>("음력"));

    // A field present but empty gives an optional holding "", whereas an absent field gives no
    // value at all.
    const PhoneCheck bare = ReadPhoneCheck("name[김둘]name pointz[]pointz");
    EXPECT_TRUE(bare.savings.empty());
    EXPECT_EQ(bare.pointz, std::optional<QString>(""));
    EXPECT_FALSE(bare.sex);
    EXPECT_FALSE(bare.birthday);
}

TEST(SignUpReplies, SendAndCreateOutcomes)
{
    // "있음" is tested before "성공", so a reply with both counts as sent before.
    const struct { QString reply; SendOutcome outcome; } sends[] = {
        {"성공", SendOutcome::Sent}, {"있음", SendOutcome::SentBefore}, {"있음 성공", SendOutcome::SentBefore},
        {"", SendOutcome::Failed}, {"실패", SendOutcome::Failed},
    };
    for (const auto& s : sends) EXPECT_EQ(ReadSendReply(s.reply), s.outcome) << s.reply.toStdString();
    // The precedence is wrong code, then exists, then created. Part of a marker, such as "완",
    // matches nothing and ends as Failed.
    const struct { QString reply; CreateOutcome outcome; } creates[] = {
        {"문자열틀림", CreateOutcome::WrongCode}, {"문자열틀림 있음 완료", CreateOutcome::WrongCode},
        {"있음", CreateOutcome::Exists},          {"있음 완료", CreateOutcome::Exists},
        {"완료", CreateOutcome::Created},         {"", CreateOutcome::Failed},
        {"완", CreateOutcome::Failed},
    };
    for (const auto& c : creates) EXPECT_EQ(ReadCreateReply(c.reply), c.outcome) << c.reply.toStdString();
}

TEST(SignUpTexts, SnsConsentAndMemo)
{
    EXPECT_EQ(SnsConsentText(false, false, false, false), " snsi[N]snsi snsf[N]snsf snsb[N]snsb snse[N]snse");
    EXPECT_EQ(SnsConsentText(false, true, false, false), " snsi[N]snsi snsf[Y]snsf snsb[N]snsb snse[N]snse");
    EXPECT_EQ(SnsConsentText(true, true, true, true), " snsi[Y]snsi snsf[Y]snsf snsb[Y]snsb snse[Y]snse");
    // Each of the four fields takes 12 characters including its leading space, so 4 x 12 = 48
    // whatever the flags are.
    EXPECT_EQ(SnsConsentText(true, false, true, false).size(), 48);

    // "\r\n" must become one break marker, not two, so the pair has to be handled before a lone
    // "\r" or "\n". Blank lines and a trailing break are kept.
    const struct { QString memo, sent; } memos[] = {
        {"한 줄", "한 줄"},
        {"첫째\r\n둘째", "첫째!줄바꿈!둘째"},
        {"첫째\n둘째", "첫째!줄바꿈!둘째"},
        {"첫째\r둘째", "첫째!줄바꿈!둘째"},
        {"a\r\n\r\nb\n", "a!줄바꿈!!줄바꿈!b!줄바꿈!"},
        {"", ""},
    };
    for (const auto& m : memos) EXPECT_EQ(MemoText(m.memo), m.sent) << m.memo.toStdString();
    EXPECT_EQ(JoinCode("코드있어 code[AB12]code"), "AB12");
    EXPECT_EQ(JoinCode("코드있어"), "");
}

TEST(SavingPreviews, PointsAreTheFloorOfAmountTimesRateOverHundred)
{
    // 999 at 2.5 gives 24.975, floored to 24. 100 at 57 gives 56 because 0.57 has no exact double
    // and 100 x 0.57 lands just under 57; multiplying before dividing would give 57. Thousands
    // commas and a trailing "원" are ignored, and text without a number counts as 0. There is no
    // value when an input or the product exceeds a double: 1E+307 and 1E+300 each fit, but their
    // product does not.
    const struct { QString amount, rate; std::optional<double> points; } rows[] = {
        {"10000", "3", 300},  {"999", "2.5", 24},   {"100", "57", 56},   {"500", "3", 15},
        {"0", "3", 0},        {"", "", 0},          {"1,200", "10", 120}, {"25,000원", "1", 250},
        {"abc", "5", 0},      {"1E+400", "3", std::nullopt},            {"100", "1E+999", std::nullopt},
        {"1E+307", "1E+300", std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(SavingPoints(r.amount, r.rate), r.points) << r.amount.toStdString() << " " << r.rate.toStdString();
}

TEST(SavingPreviews, AmountNormalisation)
{
    // Numbers keep at most 15 significant digits: 999999999999999 stays as typed, while one more,
    // 1000000000000000, switches to exponent form. 1E+1555 is beyond a double and gives no value.
    const struct { QString text; std::optional<QString> normal; } rows[] = {
        {"", "0"},          {"0012", "12"},     {"05", "5"},        {"007", "7"},
        {"12.50", "12.5"},  {"1234567890123456", "1.23456789012346E+15"},
        {"1000000000000000", "1E+15"},          {"999999999999999", "999999999999999"},
        {"1E+155", "1E+155"}, {"1E+1555", std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(NormalisedAmount(r.text), r.normal) << r.text.toStdString();
}

TEST(SavingPreviews, RegistrationAndInvitationLines)
{
    // 10000 at 3 percent is 300, and the past 150 brings the total to 450.
    const auto reg = PreviewForRegistration("10000", "3", "150");
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->thisPurchase, "적립예정 : 300P\n");
    EXPECT_EQ(reg->withPast, "과거 적립건과 함께 450P 가 적립예정.");
    EXPECT_EQ(PreviewForRegistration("0", "", "")->withPast, "과거 적립건과 함께 0P 가 적립예정.");
    // The past total may carry a comma too: 10 + 1200 = 1210.
    EXPECT_EQ(PreviewForRegistration("100", "10", "1,200")->withPast, "과거 적립건과 함께 1210P 가 적립예정.");
    // An amount too large for a double yields no preview at all, so callers must check before
    // dereferencing.
    EXPECT_FALSE(PreviewForRegistration("1E+1555", "3", "0"));

    // 500 at 3 percent is 15, and 120 + 15 = 135. Unlike the registration line, the purchase line
    // here has no trailing newline.
    const auto inv = PreviewForInvitation("500", "3", "120");
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->thisPurchase, "적립예정 : 15P");
    EXPECT_EQ(inv->withPast, "과거 적립예정 : 120P , 도합적립예정 : 135P");
    EXPECT_EQ(PreviewForInvitation("0", "", "")->withPast, "과거 적립예정 : 0P , 도합적립예정 : 0P");
    EXPECT_EQ(InvitationPastLine(""), "과거 적립예정 : 0P , 도합적립예정 : 0P");
    // With no purchase to add, the combined figure equals the past one.
    EXPECT_EQ(InvitationPastLine("120"), "과거 적립예정 : 120P , 도합적립예정 : 120P");
    // The same rounding as in SavingPoints applies, hence 56 and not 57.
    EXPECT_EQ(InvitationPurchaseLine("100", "57"), std::optional<QString>("적립예정 : 56P"));
    EXPECT_FALSE(InvitationPurchaseLine("1E+1555", "3"));
}
