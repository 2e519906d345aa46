// The points window's first activation and its member lookup against the loopback fake shop.
#include "points/ServedPoints.h"
#include <QCheckBox>
#include <QPlainTextEdit>

using namespace pointstest;
using fakeshop::Reply;

class PointsLookupTest : public ServedPointsTest {};

// The member is looked up inside the modal window's first activation, so the test reads the width
// through the callback while the window is open. The width starts at 0, so the 830 expected below
// also proves that the callback ran.
TEST_F(PointsLookupTest, TheFirstActivationLooksTheMemberUpAndShowsThemWide)
{
    const QString member = OneMember({}, Coupon() + Coupon({{"num", "502"}, {"couponname", "천원 할인"}, {"discount", "1000원"}}));
    server.reply(kLookup, member);
    int width = 0;
    frmMemberSavingUSE& f = openModal([&](frmMemberSavingUSE& w) { width = w.window()->width(); });

    ASSERT_EQ(server.count(kLookup), 1);
    // The body is compared whole, so the names, the order and the values of the fields all count.
    // The password goes out in plain form here, while the log line expected below must show it as
    // ****.
    EXPECT_EQ(server.last(kLookup).body, "ID=shop&PassWord=pw1234&textType=포장&phonet=01012345678");
    const QStringList main = logEntries();
    const QString request = "번호_조회() ... " + url(kLookup) + "ID=shop&PassWord=****&textType=포장&phonet=01012345678";
    ASSERT_TRUE(main.contains(request)) << main.join("\n").toStdString();
    EXPECT_LT(main.indexOf("  [frmMemberSavingUSE→Form_Activate] Enter"), main.indexOf(request));
    // The reply goes whole into the separate _XmlHttp log, not just the fields the window uses.
    EXPECT_TRUE(logEntries("_XmlHttp").contains("번호_조회() ... ResponseStr:\r\n" + member));
    EXPECT_EQ(width, 830);
    EXPECT_EQ(f.m_nums, "1234");
    EXPECT_EQ(f.m_PointUSEYN, "Y");
    EXPECT_EQ(f.m_PointUSE, "1");
    EXPECT_EQ(f.m_pcash, "3");
    EXPECT_EQ(f.m_pcard, "2");
    EXPECT_EQ(f.m_scashcard, "1");
    EXPECT_EQ(f.m_minscore, "1000");
    EXPECT_TRUE(f.m_pointsReachMinimum);   // 3500 points, 1000 the least
    // The members outlive the window; its next load resets them.
    f.Unload();
    EXPECT_EQ(f.m_nums, "1234");
    prepare();
    EXPECT_EQ(f.m_nums, "");
    EXPECT_FALSE(f.m_pointsReachMinimum);
}

// The default member is changed only in the phone, and the second coupon is a stopped one with a
// saving rate and a period in days. The two coupons differ in each column checked below, so a
// value put in the wrong row shows up.
TEST_F(PointsLookupTest, OneMemberFillsThePanelsTheRecordAndTheCouponsInStep)
{
    server.reply(kLookup, OneMember({{"phone", "010-9876-5432"}},
                                    Coupon() + Coupon({{"num", "502"}, {"couponname", "중지 쿠폰"}, {"USE", "N"},
                                                       {"savingYN", "Y"}, {"saving", "5%"}, {"timeText", "30"}})));
    frmMemberSavingUSE& f = open();
    EXPECT_EQ(f.window()->width(), 830);
    EXPECT_TRUE(shown(f.frLayer[0]));
    EXPECT_TRUE(shown(f.frLayer[1]));
    EXPECT_FALSE(shown(f.frLayer[3]));
    EXPECT_FALSE(shown(f.picTerminate[1]));
    EXPECT_FALSE(shown(f.shpVLine));
    EXPECT_TRUE(shown(f.picTerminate[0]));
    EXPECT_EQ(f.Label10->text(), "홍길동");
    EXPECT_EQ(f.Label12->text(), "남");
    EXPECT_EQ(f.Label14->text(), "1990-05-05");
    EXPECT_EQ(f.Label17->text(), "010-9876-5432");
    // The phone of the reply, without its dashes, replaces what the number box held: 010-9876-5432
    // becomes 01098765432.
    EXPECT_EQ(f.txt번호->text(), "01098765432");
    EXPECT_EQ(f.Label19->text(), "골드");
    EXPECT_EQ(f.Text8->toPlainText(), "단골\n매운 것 못 드심");
    EXPECT_EQ(f.lbl보유->text(), "보유 : 3500");
    EXPECT_EQ(f.lbl적립1->text(), "현금 : 3% , 카드 : 2% , 현금영수증 : 1% ");
    EXPECT_EQ(f.Label21->text(), "1000");
    EXPECT_EQ(f.Label4->text(), "1000포인트이상 사용가능.");
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_FALSE(f.Check3->isChecked());   // "y" is not "Y"
    EXPECT_TRUE(f.Check4->isChecked());
    // A stopped coupon is still offered in the combo. "사용안함" takes index 0, and the coupon list
    // keeps a blank row 0 for it, so a combo index and a list row mean the same coupon: index 2 is
    // coupon 502 in both.
    EXPECT_EQ(comboEntries(f), QStringList({"사용안함", "10% 할인", "중지 쿠폰"}));
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(column(f.L1, 0), QStringList({"", "501", "502"}));
    EXPECT_EQ(column(f.L1, 2), QStringList({"", "진행중", "진행중지"}));
    EXPECT_EQ(column(f.L1, 4), QStringList({"", "", "5%"}));
    // The period has two forms: a date range for the default coupon, and a number of days for the
    // one whose timeText is 30.
    EXPECT_EQ(column(f.L1, 6), QStringList({"", "2026-12-01 ~ 2026-12-31", "30일간"}));
    // "사용안함" chosen and estimated within the lookup: no points, so pay at once.
    EXPECT_EQ(f.Label26->text(), "결제금액 : 12000원");
    // Each estimate is the payment of 12000 times the member's rate: 3% gives 360, 2% gives 240
    // and 1% gives 120.
    EXPECT_EQ(f.lbl적립2->text(), " - 적립예상 - \n현금시 : 360P\n카드시 : 240P\n현금영수증시 : 120P");
    // Button 5 sends the code and button 1 settles. With no points being spent there is no code to
    // wait for, so only the settling button is on.
    EXPECT_FALSE(f.CMD[5]->enabledFlag());
    EXPECT_TRUE(f.CMD[1]->enabledFlag());
    EXPECT_EQ(f.m_discount, "0");
    // The lookup leaves the opener's member number alone.
    EXPECT_EQ(f.Label27->text(), "77");
    EXPECT_TRUE(boxes.empty());
}

// Each reply is served to a freshly opened window. A complete reply without any member block, such
// as a refused login or garbage, shows an empty list, while a 500, a closed or cut connection or a
// hanging one shows the retry message and no list.
TEST_F(PointsLookupTest, EveryKindOfReplyLeavesASaneWindow)
{
    // 5 MB: a member among a server's debris.
    const QString big = OneMember() + QString(5 * 1024 * 1024, QChar('x'));
    struct Case {
        const char* what;
        Reply reply;
        // 0 means that no question is expected, so the loop queues no answer.
        int answer;               // to the sign-up question
        int width;                // 0: the window closed
        bool list;                // the list panel shown
        int rows;
        QStringList messages;
        // It comes last and has a default, so only the rows that end with a member on show need to
        // state it.
        bool wideMember = false;
    };
    const QString signUp = "회원이 존재하지않습니다.\r\n해당번호로 가입하시곘습니까?";
    // The "없습니당" text wins over member blocks in the same reply: the second case asks the sign-up
    // question although a complete member stands before it.
    const Case cases[] = {
        {"nobody, No", Reply("없습니당"), platform::vbNo, 420, false, 0, {signUp}},
        {"nobody beside member blocks", Reply(OneMember() + "없습니당"), platform::vbNo, 420, false, 0, {signUp}},
        {"two members", Reply(ListedMember("11", "김하늘", "010-1111-2222") + ListedMember("12", "김바다", "010-1111-2222")),
         0, 420, true, 2, {}},
        {"one member without coupons", Reply(OneMember({}, QString())), 0, 830, false, 0, {}, true},
        // A member without a number is nobody to settle for, and the window says it could not read one.
        {"one member without a number", Reply(OneMember({{"nums", "-"}})), 0, 420, false, 0, {kMemberUnreadable}},
        {"one member with an empty number", Reply(OneMember({{"nums", ""}})), 0, 420, false, 0, {kMemberUnreadable}},
        {"no answer", Reply::Close(), 0, 420, false, 0, {"error! 재시도해주세요."}},
        {"login refused", Reply("로그인 실패"), 0, 420, true, 0, {}},
        // An error page of the server is no answer: it is no empty list of members.
        {"500 with HTML", Reply(500, "<html><body>Internal Server Error</body></html>"), 0, 420, false, 0,
         {"error! 재시도해주세요."}},
        {"garbage", Reply::Bytes(QByteArray("\xff\xfe<menu\x01brrs>]]", 13)), 0, 420, true, 0, {}},
        {"truncated", Reply::Drop(OneMember()), 0, 420, false, 0, {"error! 재시도해주세요."}},
        {"5 MB", Reply(big), 0, 830, false, 0, {}, true},
        {"slow", Reply(OneMember()).after(150), 0, 830, false, 0, {}, true},
        {"hanging", Reply::Hang(), 0, 420, false, 0, {"error! 재시도해주세요."}},
    };
    // Short enough for the hanging reply, long enough for 5 MB on a loaded machine.
    platform::HttpLimits l = shortLimits();
    // The slow case answers after 150 ms, well inside this wait, so it must still show its member.
    l.waitMs = 3000;
    platform::ScopedHttpLimits limits(l);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What an earlier case left has to go first, because the box texts and the single lookup
        // expected below must belong to this case alone.
        server.clearRoutes();
        server.reply(kLookup, c.reply);
        forget();
        answers.clear();
        if (c.answer) answers.push_back(c.answer);
        frmMemberSavingUSE& f = open();
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.window()->width(), c.width);
        EXPECT_EQ(shown(f.frLayer[3]), c.list);
        EXPECT_EQ(f.L2->rowCount(), c.rows);
        EXPECT_EQ(shown(f.frLayer[0]), c.wideMember);
        EXPECT_EQ(shown(f.frLayer[1]), c.wideMember);
        EXPECT_EQ(boxTexts(), c.messages);
        EXPECT_EQ(server.count(kLookup), 1);
        EXPECT_EQ(f.memberLoaded(), c.wideMember);
        if (c.wideMember) {
            // The expected entries are derived from the reply itself: "사용안함" is there even without
            // coupons, and "10% 할인" joins it when the body holds a coupon block.
            EXPECT_EQ(comboEntries(f), QStringList({"사용안함"}) + (c.reply.body.contains("<couponbrr>") ? QStringList{"10% 할인"} : QStringList{}));
        }
        // The record outlives the window until the next load, so unloading here makes the next
        // open start from a cleared one.
        f.Unload();
    }
}

TEST_F(PointsLookupTest, TwoMembersAreListedWithTheFirstSelected)
{
    server.reply(kLookup, ListedMember("11", "김하늘", "010-1111-2222") + ListedMember("12", "김바다", "010-1111-2222"));
    frmMemberSavingUSE& f = open();
    EXPECT_EQ(column(f.L2, 0), QStringList({"11", "12"}));
    EXPECT_EQ(column(f.L2, 1), QStringList({"김하늘", "김바다"}));
    EXPECT_EQ(column(f.L2, 2), QStringList({"010-1111-2222", "010-1111-2222"}));
    EXPECT_EQ(f.L2->columnHeading(1), "이름");
    EXPECT_EQ(f.L2->columnHeading(2), "번호");
    EXPECT_EQ(f.L2->selectedRow(), 0);
    // The list takes the very place of the first member panel, so the two must not be shown
    // together.
    EXPECT_EQ(f.frLayer[3]->pos(), f.frLayer[0]->pos());
}

TEST_F(PointsLookupTest, YesToTheSignUpOpensTheRegistrationWithThePhoneAndClosesThePointsWindow)
{
    server.reply(kLookup, "없습니당");
    answers = {platform::vbYes};
    QString phone, caller;
    bool first = false;
    // The child's fields are copied while it is open, and the checks run after the points window
    // has returned.
    childOpen = [&](platform::Form& child) {
        auto& add = dynamic_cast<frmMemberAdd&>(child);
        phone = add.txt번호->text();
        caller = add.m_Caller;
        first = add.m_FirstActivated;
    };
    bool stillOpen = false;
    frmMemberSavingUSE& f = openModal([&](frmMemberSavingUSE& w) { stillOpen = w.isLoaded(); }, "01055556666");
    EXPECT_EQ(children, QStringList({"frmMemberAdd"}));
    EXPECT_EQ(phone, "01055556666");
    // This is the same order type that the lookup sends as textType.
    EXPECT_EQ(caller, "포장");
    // Its first activation ran (and cleared the flag) before the staff closed it.
    EXPECT_FALSE(first);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(stillOpen);
}

TEST_F(PointsLookupTest, AnEmptyPhoneBoxSendsNothing)
{
    frmMemberSavingUSE& f = open("");
    EXPECT_EQ(boxTexts(), QStringList({"휴대폰번호를 입력해주세요!"}));
    EXPECT_EQ(server.count(kLookup), 0);
    EXPECT_EQ(f.window()->width(), 420);
    // After the message box the window is activated again: a Quit line, no second lookup.
    EXPECT_TRUE(logEntries().contains("  [frmMemberSavingUSE→Form_Activate] Quit"));
}

TEST_F(PointsLookupTest, ASecondMemberNeverShowsTheFirstMembersValues)
{
    frmMemberSavingUSE& f = openMember();
    // A value of "-" leaves the field out of the reply, unlike an empty value, so nothing in this
    // reply could overwrite the first member's card rate, name or memo.
    server.reply(kLookup, OneMember({{"pcard", "-"}, {"nums", "5678"}, {"name", "-"}, {"memo", "-"}, {"snsi", "-"}},
                                    Coupon({{"couponname", "-"}, {"num", "-"}})));
    // The second lookup runs in the window that is already open. No load comes between to reset
    // the record, so the lookup itself has to blank the fields that are missing.
    f.CMD_Click(0);
    EXPECT_EQ(f.m_pcard, "");
    EXPECT_EQ(f.m_nums, "5678");
    EXPECT_EQ(f.Label10->text(), "");
    EXPECT_EQ(f.Text8->toPlainText(), "");
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(f.lbl적립1->text(), "현금 : 3% , 카드 : % , 현금영수증 : 1% ");
    // A coupon without a name or number still takes its entry and its row, both blank, which keeps
    // the combo and the list in step.
    EXPECT_EQ(comboEntries(f), QStringList({"사용안함", ""}));
    EXPECT_EQ(column(f.L1, 0), QStringList({"", ""}));
    // A list or no answer leaves the last member's record; the panels are hidden.
    server.reply(kLookup, ListedMember("11", "가", "1") + ListedMember("12", "나", "2"));
    f.CMD_Click(0);
    EXPECT_EQ(f.m_scashcard, "1");
    EXPECT_EQ(f.window()->width(), 420);
    EXPECT_TRUE(shown(f.frLayer[3]));
}

TEST_F(PointsLookupTest, AMemoWithoutBlanksIsShownWholeAndWrapsAnywhere)
{
    // Laid out word by word, a run this long would keep the window still for seconds (a megabyte:
    // minutes); an ordinary memo of the next member wraps between words again.
    const QString unbroken(20000, QChar(u'가'));
    frmMemberSavingUSE& f = openMember(OneMember({{"memo", unbroken}}));
    EXPECT_EQ(f.window()->width(), 830);
    EXPECT_EQ(f.Text8->toPlainText(), unbroken);
    EXPECT_EQ(f.Text8->wordWrapMode(), QTextOption::WrapAnywhere);
    server.reply(kLookup, OneMember());
    // The wrap mode has to be set again for each memo: left at WrapAnywhere from the long one, it
    // would break this ordinary memo in the middle of words.
    f.CMD_Click(0);
    EXPECT_EQ(f.Text8->toPlainText(), "단골\n매운 것 못 드심");
    EXPECT_EQ(f.Text8->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}
