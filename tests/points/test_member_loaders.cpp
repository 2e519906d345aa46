// The member detail loaders of the points window: their replies read and put in place.
#include "points/MemberReplies.h"
#include "points/ServedPoints.h"
#include "support/QtPrinters.h"
#include <QCheckBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

// Checks what the points window does when one of its three member loaders runs and the server
// sends one member, no usable answer, a member without a number, nobody, or several members. One
// test reads the rates line without a window. The others open the window with member 1234 looked
// up, then point it at another member, so that a value left over from the first one shows. The
// kLoaders table runs most rules against all three loaders. Tests that expect no change take
// copies of the labels, the stored record and often the coupon entries before the loader runs, and
// compare them afterwards.
TEST(FoundRatesLine, HoldsAPartPerRateTheReplyNames)
{
    struct Case {
        const char* name;
        QString reply;
        QString line;
    };
    // The " , " belongs to the cash and card parts themselves, so a card rate alone leaves it
    // trailing. What counts is that the field is there: the empty "scashcard[]scashcard" still
    // gives "현금영수증 : % ", while a field that is absent gives nothing.
    const Case cases[] = {
        {"all three", "pcash[5]pcashpcard[3]pcardscashcard[4]scashcard",
         "현금 : 5% , 카드 : 3% , 현금영수증 : 4% "},
        {"none", "name[A]name", ""},
        {"no answer", "", ""},
        {"card alone", "pcard[2]pcard", "카드 : 2% , "},
        {"cash and receipt", "pcash[1.5]pcashscashcard[]scashcard", "현금 : 1.5% , 현금영수증 : % "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(points::FoundRatesLine(points::ReadMemberDetail(c.reply)), c.line);
    }
}

// ---- the loaders in the points window ----

namespace {

using namespace pointstest;
using fakeshop::Reply;

using Loader = bool (frmMemberSavingUSE::*)();
// byPhone tells which input the loader sends as its key: the phone box when true, the member
// number in Label27 when false.
struct LoaderCase {
    const char* name;
    Loader run;
    QString path;
    bool byPhone;
};
// The third path is also the one the window's own lookup uses. A test must therefore call
// withMember() first and set its reply after it, or openMember would put member 1234 back on that
// route.
const LoaderCase kLoaders[] = {
    {"Load_회원정보1", &frmMemberSavingUSE::Load_회원정보1, "/program/SearchMember1Detail4.php", false},
    {"Load_회원정보2", &frmMemberSavingUSE::Load_회원정보2, "/program/SearchMember1Detail5.php", false},
    {"Load_회원정보3", &frmMemberSavingUSE::Load_회원정보3, "/program/SearchMember1Detail6.php", true},
};

// The member a loader is asked for, unlike the one the lookup showed.
QString OtherMember(const replyfields::FieldList& changes = {}, const QString& coupons = Coupon())
{
    // These fields differ from the defaults of OneMember, so a label still showing the first
    // member is caught. Fields not named here, such as the minimum of 1000 points, keep those
    // defaults.
    const replyfields::FieldList other = {{"nums", "5678"}, {"name", "김철수"}, {"pointnumbers", "120"}, {"pcash", "5"},
                                          {"pcard", "3"},   {"scashcard", "4"},   {"memo", "하나!줄바꿈!둘!줄바꿈!셋"}};
    // A test's changes are laid over this member first, and the result over the defaults of
    // OneMember. A value of "-" takes the field out of the reply altogether, which is not the same
    // as sending it empty.
    return OneMember(replyfields::Changed(other, changes), coupons);
}

} // namespace

// Starts each round from a window that already shows a member, since most rules here are about
// what a second load replaces and what it leaves alone.
class MemberLoadersTest : public ServedPointsTest {
protected:
    // The window with the lookup's member shown and another member's number in Label27.
    frmMemberSavingUSE& withMember()
    {
        // The number is set after the window is open because prepare() writes "77" into Label27.
        frmMemberSavingUSE& f = openMember();
        f.Label27->setText("5678");
        return f;
    }
    // The texts the user sees of a member, in a fixed order that the expected lists follow.
    static QStringList memberLabels(const frmMemberSavingUSE& f)
    {
        return {f.Label10->text(), f.Label12->text(), f.Label14->text(), f.Label17->text(), f.Label19->text(),
                f.Text8->toPlainText(), f.lbl보유->text(), f.lbl적립1->text(), f.Label21->text(), f.Label4->text()};
    }
    // The values the window keeps for its later work, apart from its labels: both have to change
    // together or not at all.
    static QStringList record(const frmMemberSavingUSE& f)
    {
        return {f.회원번호, f.사용시적립YN, f.적립기준, f.현금적립률, f.카드적립률, f.현금영수증적립률};
    }
    // All the signs of the window without member details must hold at once. A false result
    // therefore proves only that one of them differs, which is why the wide width of 830 is also
    // checked by itself.
    static bool narrow(const frmMemberSavingUSE& f)
    {
        return f.window()->width() == 420 && !shown(f.frLayer[0]) && !shown(f.frLayer[1]) &&
               shown(f.picTerminate[1]) && shown(f.shpVLine);
    }
};

// The phone box and Label27 hold different values, so a loader that took its key from the wrong
// one would send a request that fails the comparison.
TEST_F(MemberLoadersTest, EachLoaderAsksItsEndpointWithItsKeyAndLogsUnderItsName)
{
    for (const LoaderCase& l : kLoaders) {
        SCOPED_TRACE(l.name);
        frmMemberSavingUSE& f = withMember();
        server.reply(l.path, OtherMember());
        f.txt번호->setText("01055556666");
        EXPECT_TRUE((f.*l.run)());
        const QString key = l.byPhone ? "01055556666" : "5678";
        ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(l.path, "ID=shop&PassWord=pw1234&textType=포장&phonet=" + key,
                                                        QString(l.name) + "(1)", OtherMember()));
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(f.window()->width(), 830);
        EXPECT_FALSE(narrow(f));
        EXPECT_EQ(f.Label10->text(), "김철수");
        EXPECT_EQ(f.회원번호, "5678");
        EXPECT_EQ(&f.회원번호, &f.m_nums);   // one store, two names
        EXPECT_EQ(&f.쿠폰할인값, &f.m_discount);
        // The loaders leave the phone box as typed (the lookup by phone puts the member's there).
        EXPECT_EQ(f.txt번호->text(), "01055556666");
        // The member is now the one the pay buttons settle for.
        EXPECT_TRUE(f.memberLoaded());
        f.Unload();
    }
}

TEST_F(MemberLoadersTest, OneMemberFillsTheWindowAsTheLookupDoes)
{
    // Five blocks, each aimed at one rule: a lower-case "y" with period "0", a seven-day coupon
    // with saving and gift but no discount, an empty period, a missing discount, and a block
    // without its own number, name or period.
    const QString coupons = Coupon({{"USE", "y"}, {"timeText", "0"}}) +
                            Coupon({{"num", "502"}, {"couponname", "칠일"}, {"timeText", "7"}, {"discountYN", "N"},
                                    {"savingYN", "Y"}, {"saving", "5%"}, {"giftYN", "Y"}, {"giftText", "음료"}}) +
                            Coupon({{"num", "503"}, {"couponname", "빈 기간"}, {"timeText", ""}}) +
                            Coupon({{"num", "504"}, {"couponname", "기간"}, {"discount", "-"}}) +
                            // A coupon block lacking its number, name and period: empty, never the last one's.
                            Coupon({{"num", "-"}, {"couponname", "-"}, {"timeText", "-"}, {"time1", "-"}, {"time2", "-"}});
    for (const LoaderCase& l : kLoaders) {
        SCOPED_TRACE(l.name);
        frmMemberSavingUSE& f = withMember();
        server.reply(l.path, OtherMember({{"snsf", "-"}, {"snsi", "N"}}, coupons));
        (f.*l.run)();
        EXPECT_FALSE(narrow(f));
        EXPECT_FALSE(shown(f.frLayer[3]));
        EXPECT_EQ(memberLabels(f), QStringList({"김철수", "남", "1990-05-05", "010-1234-5678", "골드", "하나\n둘\n셋",
                                                "보유 : 120", "현금 : 5% , 카드 : 3% , 현금영수증 : 4% ", "1000",
                                                "1000포인트이상 사용가능."}));
        // In order: the member number, the two point-use settings, then the cash, card and cash
        // receipt rates.
        EXPECT_EQ(record(f), QStringList({"5678", "Y", "1", "5", "3", "4"}));
        // A consent field the reply lacks clears its box.
        EXPECT_FALSE(f.Check1->isChecked());
        EXPECT_FALSE(f.Check2->isChecked());
        EXPECT_FALSE(f.Check3->isChecked());   // "y"
        EXPECT_TRUE(f.Check4->isChecked());
        // Entry 0 is the window's own "사용안함", so five coupons make six entries. The list L1 has
        // the same empty first row, which keeps a combo index and a list row on the same coupon.
        EXPECT_EQ(comboEntries(f), QStringList({"사용안함", "10% 할인", "칠일", "빈 기간", "기간", ""}));
        EXPECT_EQ(column(f.L1, 0), QStringList({"", "501", "502", "503", "504", ""}));
        // Only the first coupon is stopped, as its USE is "y" and not "Y". The last block lacks
        // other fields but still carries its USE, so it counts as running.
        EXPECT_EQ(column(f.L1, 2), QStringList({"", "진행중지", "진행중", "진행중", "진행중", "진행중"}));
        // The second coupon is blank because its discountYN is "N", the fourth because its
        // discount field is missing.
        EXPECT_EQ(column(f.L1, 3), QStringList({"", "10%", "", "10%", "", "10%"}));
        EXPECT_EQ(column(f.L1, 4), QStringList({"", "", "5%", "", "", ""}));
        EXPECT_EQ(column(f.L1, 5), QStringList({"", "", "음료", "", "", ""}));
        // A period of "0" reads as today only and "7" as seven days, while an empty or a missing
        // one leaves just the suffix. The fourth coupon keeps the default period and shows its two
        // dates.
        EXPECT_EQ(column(f.L1, 6), QStringList({"", "당일", "7일간", "일간", "2026-12-01 ~ 2026-12-31", "일간"}));
        // Entry 0 chosen, and its estimate run, within the load.
        EXPECT_EQ(f.Combo1->currentIndex(), 0);
        EXPECT_EQ(f.쿠폰할인값, "0");
        EXPECT_EQ(f.쿠폰적립값, "0");
        EXPECT_EQ(f.Label26->text(), "결제금액 : 12000원");
        // Estimated on the 12,000 of the order: 5% gives 600, 3% gives 360 and 4% gives 480.
        EXPECT_EQ(f.lbl적립2->text(), " - 적립예상 - \n현금시 : 600P\n카드시 : 360P\n현금영수증시 : 480P");
        EXPECT_FALSE(f.m_pointsReachMinimum);   // 120 points, 1000 the least
        f.Unload();
    }
}

TEST_F(MemberLoadersTest, WhatTheReplyLacksShowsEmptyNeverThePreviousMember)
{
    for (const LoaderCase& l : kLoaders) {
        SCOPED_TRACE(l.name);
        frmMemberSavingUSE& f = withMember();
        // The null coupon text means no coupon block at all, so only the entry for using none may
        // remain. The points come with a thousands comma to show that the label keeps it while the
        // comparison with the minimum reads past it.
        server.reply(l.path, OtherMember({{"pcash", "-"}, {"pcard", "-"}, {"scashcard", "-"}, {"pointnumbers", "1,500"},
                                          {"name", "-"}, {"memo", "-"}, {"level", "-"}, {"snsi", "-"}, {"snse", "-"}},
                                         QString()));
        (f.*l.run)();
        EXPECT_FALSE(narrow(f));
        // The rates line holds only the rates named: none here.
        EXPECT_EQ(f.lbl적립1->text(), "");
        EXPECT_EQ(record(f), QStringList({"5678", "Y", "1", "", "", ""}));
        EXPECT_EQ(f.Label10->text(), "");
        EXPECT_EQ(f.Label19->text(), "");
        EXPECT_EQ(f.Text8->toPlainText(), "");
        EXPECT_FALSE(f.Check1->isChecked());
        EXPECT_FALSE(f.Check4->isChecked());
        EXPECT_EQ(f.lbl보유->text(), "보유 : 1,500");
        EXPECT_EQ(comboEntries(f), QStringList({"사용안함"}));
        EXPECT_EQ(column(f.L1, 0), QStringList({""}));
        EXPECT_EQ(f.Combo1->currentIndex(), 0);
        EXPECT_TRUE(f.m_pointsReachMinimum);   // "1,500" counts whole against 1000
        f.Unload();
    }
}

TEST_F(MemberLoadersTest, ACouponAheadOfTheNameGivesItsName)
{
    // The server writes the member first; where it does not, the first "name[" is the coupon's.
    frmMemberSavingUSE& f = withMember();
    server.reply("/program/SearchMember1Detail4.php",
                 "<menubrrs>" + replyfields::Tagged({{"nums", "5678"}}) + Coupon({{"couponname", "앞선 쿠폰"}}) +
                     replyfields::Tagged({{"name", "김철수"}}) + "</menubrrs>");
    f.Load_회원정보1();
    // The search for "name[" matches the tail of "couponname[". The coupon's own end,
    // "]couponname", does not contain "]name", so the value runs on to the end of the member's
    // name field.
    EXPECT_TRUE(f.Label10->text().startsWith("앞선 쿠폰]couponname")) << f.Label10->text().toStdString();
}

TEST_F(MemberLoadersTest, NoAnswerStaysNarrowChangesNothingAndSaysSo)
{
    platform::ScopedHttpLimits limits(shortLimits());
    for (const LoaderCase& l : kLoaders) {
        // An error page of the server is no answer either (it would read as a member of nothing).
        for (const Reply& r : {Reply(""), Reply::Close(), Reply(500, "<html>Internal Server Error</html>")}) {
            SCOPED_TRACE(l.name);
            frmMemberSavingUSE& f = withMember();
            server.reply(l.path, r);
            // Copied before the loader runs; the window still shows member 1234 at this point.
            const QStringList labels = memberLabels(f);
            const QStringList rec = record(f);
            const QStringList entries = comboEntries(f);
            // True is returned here too, so the result does not tell whether a member was loaded;
            // memberLoaded() does.
            EXPECT_TRUE((f.*l.run)());
            EXPECT_EQ(server.count(l.path), 1);
            EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
            EXPECT_TRUE(narrow(f));
            EXPECT_FALSE(shown(f.frLayer[3]));
            EXPECT_EQ(memberLabels(f), labels);
            EXPECT_EQ(record(f), rec);
            EXPECT_EQ(comboEntries(f), entries);
            // Nothing is settled for a member this load could not confirm.
            EXPECT_FALSE(f.memberLoaded());
            f.Unload();
            // Drops this round's requests and boxes, or the next round would count two requests
            // and two messages.
            forget();
        }
    }
}

// The reply is complete except for the number, yet none of it may be shown: the old labels stay
// and no member counts as loaded.
TEST_F(MemberLoadersTest, AMemberWithoutANumberIsNobody)
{
    for (const LoaderCase& l : kLoaders) {
        SCOPED_TRACE(l.name);
        frmMemberSavingUSE& f = withMember();
        server.reply(l.path, OtherMember({{"nums", "-"}}));
        const QStringList labels = memberLabels(f);
        const QStringList rec = record(f);
        (f.*l.run)();
        EXPECT_TRUE(narrow(f));
        EXPECT_FALSE(shown(f.frLayer[3]));
        EXPECT_FALSE(f.memberLoaded());
        EXPECT_EQ(memberLabels(f), labels);
        EXPECT_EQ(record(f), rec);
        EXPECT_EQ(boxTexts(), QStringList({kMemberUnreadable}));
        f.Unload();
    }
}

TEST_F(MemberLoadersTest, NoMemberOffersToRegisterTheNumber)
{
    for (const LoaderCase& l : kLoaders) {
        SCOPED_TRACE(l.name);
        // No: the window stays narrow with what it held.
        frmMemberSavingUSE& f = withMember();
        // The block beside the "없습니당" must be ignored: a name of "X" in the labels would mean it
        // was read as a member.
        server.reply(l.path, "<menubrrs>" + replyfields::Tagged({{"name", "X"}}) + "</menubrrs>없습니당");
        f.txt번호->setText("01099998888");
        const QStringList labels = memberLabels(f);
        const QStringList rec = record(f);
        // The answer has to be queued before the loader runs, since the question comes up inside
        // the call.
        answers = {platform::vbNo};
        (f.*l.run)();
        EXPECT_EQ(boxTexts(), QStringList({"회원이 존재하지않습니다.\r\n해당번호로 가입하시곘습니까?"}));
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front().buttons, platform::MsgButtons::YesNo);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(narrow(f));
        EXPECT_EQ(memberLabels(f), labels);
        EXPECT_EQ(record(f), rec);
        EXPECT_TRUE(children.isEmpty());
        // Yes: the registration window opens with the phone box's number, and this one closes after it.
        QString phone, caller;
        // Runs while the registration window is still loaded; the handler unloads it right after,
        // so its fields are copied out here.
        childOpen = [&](platform::Form& child) {
            if (auto* add = dynamic_cast<frmMemberAdd*>(&child)) {
                phone = add->txt번호->text();
                caller = add->m_Caller;
            }
        };
        // The same window is used again, as answering No left it open.
        answers = {platform::vbYes};
        EXPECT_TRUE((f.*l.run)());
        EXPECT_EQ(children, QStringList({"frmMemberAdd"}));
        EXPECT_EQ(phone, "01099998888");
        EXPECT_EQ(caller, "포장");
        EXPECT_FALSE(f.isLoaded());
        children.clear();
        // The callback refers to locals of this round and must not outlive them.
        childOpen = {};
        forget();
    }
}

TEST_F(MemberLoadersTest, ThePhoneLoaderListsTheMembersOfASharedNumber)
{
    const QString path = "/program/SearchMember1Detail6.php";
    struct Case {
        const char* name;
        QString reply;
        QStringList numbers;
    };
    // A reply without any member block still opens the list, with no rows in it.
    const Case cases[] = {
        {"no block", "목록", {}},
        {"two blocks", ListedMember("9001", "김하늘", "010-1111-2222") + ListedMember("9002", "김바다", "010-1111-2222"),
         {"9001", "9002"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMemberSavingUSE& f = withMember();
        server.reply(path, c.reply);
        const QStringList labels = memberLabels(f);
        const QStringList rec = record(f);
        const QStringList entries = comboEntries(f);
        f.Load_회원정보3();
        EXPECT_TRUE(narrow(f));
        EXPECT_TRUE(shown(f.frLayer[3]));
        EXPECT_EQ(column(f.L2, 0), c.numbers);
        EXPECT_EQ(memberLabels(f), labels);
        EXPECT_EQ(record(f), rec);
        EXPECT_EQ(comboEntries(f), entries);
        EXPECT_TRUE(boxes.empty());
        f.Unload();
    }
    // The member loaders by number read such a reply as one member: its first fields.
    frmMemberSavingUSE& f = withMember();
    // Two blocks are no list to this loader: it takes the first number and name it finds, so 9001
    // is shown and 9002 is passed over.
    server.reply("/program/SearchMember1Detail5.php", cases[1].reply);
    f.Load_회원정보2();
    EXPECT_FALSE(narrow(f));
    EXPECT_EQ(f.Label10->text(), "김하늘");
    EXPECT_EQ(f.회원번호, "9001");
}

TEST_F(MemberLoadersTest, ThePhoneLoaderNeedsANumber)
{
    frmMemberSavingUSE& f = withMember();
    f.txt번호->clear();
    EXPECT_TRUE(f.Load_회원정보3());
    EXPECT_EQ(boxTexts(), QStringList({"휴대폰번호를 입력해주세요!"}));
    // The window's own lookup used this path as well, but openMember has already forgotten that
    // request, so zero means the loader sent nothing.
    EXPECT_EQ(server.count("/program/SearchMember1Detail6.php"), 0);
    EXPECT_TRUE(narrow(f));
    EXPECT_EQ(f.회원번호, "1234");
}
