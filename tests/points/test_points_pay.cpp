// The points window's estimate, point-use code and settlement against the loopback fake shop.
#include "points/ServedPoints.h"
#include <QTest>

using namespace pointstest;
using fakeshop::Reply;

namespace {

const QString kTwoCoupons =
    Coupon() + Coupon({{"num", "502"}, {"couponname", "천원 + 5%"}, {"discount", "1000원"}, {"savingYN", "Y"}, {"saving", "5%"}});

QString Body(const QString& paytype, const QString& points = {}, const QString& coupon = {})
{
    return "ID=shop&PassWord=pw1234&paytype=" + paytype + "&numt=1234&couponNum=" + coupon + "&PointNum=" + points +
           "&confirm=&textType=포장&totalPrice=12,000";
}

} // namespace

class PointsPayTest : public ServedPointsTest {
protected:
    void choose(frmMemberSavingUSE& f, int entry)
    {
        f.Combo1->setCurrentIndex(entry);
        emit f.Combo1->activated(entry);
    }
    // A settlement by its button, answered Yes; the reply the server gives.
    void pay(frmMemberSavingUSE& f, int button, const Reply& reply)
    {
        server.reply(kSettle, reply);
        answers = {platform::vbYes};
        f.CMD_Click(button);
    }
    static QString question(int button)
    {
        return button == 1 ? "현금으로 계산하시겠습니까?" : button == 2 ? "카드로 계산하시겠습니까?" : "현금영수증으로 계산하시겠습니까?";
    }
};

TEST_F(PointsPayTest, ChoosingACouponShowsItsValuesAndTheEstimate)
{
    frmMemberSavingUSE& f = openMember(OneMember({}, kTwoCoupons));
    choose(f, 2);
    EXPECT_EQ(f.lblValue[0]->text(), "1000원");
    EXPECT_EQ(f.lblValue[1]->text(), "5%");
    EXPECT_EQ(f.lblValue[2]->text(), "");
    EXPECT_EQ(f.m_discount, "1000원");
    EXPECT_EQ(f.m_saving, "5%");
    EXPECT_EQ(f.Label26->text(), "결제금액 : 11000원");
    EXPECT_EQ(f.lbl적립2->text(), " - 적립예상 - \n현금시 : 330P\n카드시 : 220P\n현금영수증시 : 110P\n쿠폰적립 : 550P");
    // Points typed: the payment follows at once and the pay buttons stay as they are; "사용안함"
    // then asks for the code.
    f.txt보유금액->setText("2,000");
    EXPECT_EQ(f.Label26->text(), "결제금액 : 9000원");
    EXPECT_TRUE(f.CMD[1]->enabledFlag());
    choose(f, 0);
    EXPECT_EQ(f.lblValue[1]->text(), "");
    EXPECT_EQ(f.m_discount, "0");
    EXPECT_EQ(f.Label26->text(), "결제금액 : 10000원");
    EXPECT_TRUE(f.CMD[5]->enabledFlag());
    for (int i : {1, 2, 3}) EXPECT_FALSE(f.CMD[size_t(i)]->enabledFlag());
    // A coupon leaves the buttons as they are.
    choose(f, 1);
    EXPECT_TRUE(f.CMD[5]->enabledFlag());
    EXPECT_FALSE(f.CMD[1]->enabledFlag());
    EXPECT_EQ(f.Label26->text(), "결제금액 : 9000원");
}

TEST_F(PointsPayTest, TheTwoRecalculationsEstimateFromTheAmountAndThePoints)
{
    frmMemberSavingUSE& f = openMember(OneMember({{"pcash", "29"}}, kTwoCoupons), "100");
    EXPECT_EQ(f.lbl적립2->text().section('\n', 1, 1), "현금시 : 28P");   // 29 % of 100 is 28
    f.txt금액->setText("");
    f.txt보유금액->setText("300");
    choose(f, 1);
    f.금액_재계산();
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_EQ(f.txt보유금액->text(), "");
    EXPECT_EQ(f.Label26->text(), "결제금액 : 0원");
    EXPECT_EQ(f.lbl적립2->text(), "");
    EXPECT_FALSE(f.Combo1->isEnabled());
    EXPECT_FALSE(f.CMD[5]->enabledFlag());
    f.txt금액->setText("12,000");
    f.금액_재계산();
    EXPECT_TRUE(f.Combo1->isEnabled());
    EXPECT_TRUE(f.CMD[5]->enabledFlag());
    EXPECT_EQ(f.Label26->text(), "결제금액 : 12000원");

    struct Case { QString points; int entry; bool sendCode; QString pay; };
    const Case cases[] = {
        {"1,500", 0, true, "결제금액 : 10500원"},
        {"", 0, false, "결제금액 : 12000원"},
        {"0.5", 0, false, "결제금액 : 11999원"},
        {"", 1, true, "결제금액 : 10800원"},
    };
    for (const Case& c : cases) {
        f.txt보유금액->setText(c.points);
        choose(f, c.entry);
        const bool payBefore = f.CMD[1]->enabledFlag();
        f.포인트_재계산();
        EXPECT_EQ(f.CMD[5]->enabledFlag(), c.sendCode) << c.points.toStdString();
        EXPECT_EQ(f.CMD[1]->enabledFlag(), payBefore);
        EXPECT_EQ(f.Label26->text(), c.pay);
    }
}

TEST_F(PointsPayTest, TypedPointsAndAmountsRunTheRecalculationsAsTheCouponChoiceDoes)
{
    frmMemberSavingUSE& f = openMember(OneMember({}, kTwoCoupons));
    // Typed as staff type: the box's text selected, then the keys one by one (Backspace for "").
    const auto type = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        else QTest::keyClicks(box, text);
        ASSERT_EQ(box->text(), text);
    };
    struct Case {
        const char* what;
        int entry;            // the coupon chosen before the typing
        bool amountBox;       // typed into the amount box, else into the points box
        QString text;
        QString pay;          // the payment line after the typing
        bool sendCode;        // "인증번호 전송" after the typing
    };
    const Case cases[] = {
        {"points", 0, false, "1000", "결제금액 : 11000원", true},
        {"grouped points", 0, false, "1,500", "결제금액 : 10500원", true},
        {"points that are no number", 0, false, "abc", "결제금액 : 12000원", false},
        {"less than a point", 0, false, "0.5", "결제금액 : 11999원", false},
        {"points erased", 0, false, "", "결제금액 : 12000원", false},
        {"points with a coupon", 2, false, "2000", "결제금액 : 9000원", true},
        {"a coupon, points erased", 2, false, "", "결제금액 : 11000원", true},
        {"a coupon in percent, points", 1, false, "2,000", "결제금액 : 9000원", true},
        {"the amount", 1, true, "20,000", "결제금액 : 16200원", true},
        {"an amount that is no number", 0, true, "abc", "결제금액 : -2000원", true},
        {"the amount again", 0, true, "12000", "결제금액 : 10000원", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, c.entry);
        const bool payBefore = f.CMD[1]->enabledFlag();
        ASSERT_NO_FATAL_FAILURE(type(c.amountBox ? f.txt금액 : f.txt보유금액, c.text));
        EXPECT_EQ(f.Label26->text(), c.pay);
        EXPECT_EQ(f.CMD[5]->enabledFlag(), c.sendCode);
        EXPECT_EQ(f.CMD[1]->enabledFlag(), payBefore);   // the pay buttons follow the coupon choice only
        // The same payment line and estimate as choosing the coupon again gives.
        const QString estimate = f.lbl적립2->text();
        choose(f, c.entry);
        EXPECT_EQ(f.Label26->text(), c.pay);
        EXPECT_EQ(f.lbl적립2->text(), estimate);
    }

    // An erased amount leaves nothing to pay with: coupon and points reset, the coupon box and the
    // send button off; an amount typed again gives them back.
    f.txt보유금액->setText("1500");
    choose(f, 2);
    type(f.txt금액, "");
    EXPECT_EQ(f.Label26->text(), "결제금액 : 0원");
    EXPECT_EQ(f.lbl적립2->text(), "");
    EXPECT_EQ(f.txt보유금액->text(), "");
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    EXPECT_FALSE(f.Combo1->isEnabled());
    EXPECT_FALSE(f.CMD[5]->enabledFlag());
    type(f.txt금액, "8000");
    EXPECT_TRUE(f.Combo1->isEnabled());
    EXPECT_EQ(f.Label26->text(), "결제금액 : 8000원");
    EXPECT_EQ(f.lbl적립2->text(), " - 적립예상 - \n현금시 : 240P\n카드시 : 160P\n현금영수증시 : 80P");

    // A number past the double range computes nothing: the window keeps what it shows.
    f.txt보유금액->setText("1" + QString(400, '0'));
    EXPECT_EQ(f.Label26->text(), "결제금액 : 8000원");
    EXPECT_EQ(f.lbl적립2->text(), " - 적립예상 - \n현금시 : 240P\n카드시 : 160P\n현금영수증시 : 80P");
}

TEST_F(PointsPayTest, ACashSettlementSendsItsSevenFieldsAndClosesWithTheServersWords)
{
    frmMemberSavingUSE& f = openMember(OneMember({{"minscore", "100"}}));
    f.txt보유금액->setText("500");
    f.txt인증번호->setText("4321");
    pay(f, 1, "완료msgText[첫째!줄바꿈!둘째]msgText");
    const QString body = "ID=shop&PassWord=pw1234&paytype=현금&numt=1234&couponNum=&PointNum=500&confirm=4321&textType=포장&totalPrice=12,000";
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kSettle, body, "현금_계산()", "완료msgText[첫째!줄바꿈!둘째]msgText"));
    EXPECT_EQ(boxTexts(), QStringList({"현금으로 계산하시겠습니까?", "적립완료!\r\n\r\n첫째\r\n둘째"}));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(PointsPayTest, CardLogsUnderTheCashNameAndTheReceiptLogsNothing)
{
    frmMemberSavingUSE& f = openMember(OneMember({}, kTwoCoupons));
    choose(f, 2);
    pay(f, 2, "완료");
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kSettle, Body("카드", "", "502"), "현금_계산()", "완료"));
    EXPECT_EQ(boxTexts(), QStringList({"카드로 계산하시겠습니까?"}));   // no words, no box
    EXPECT_FALSE(f.isLoaded());

    frmMemberSavingUSE& g = openMember();
    pay(g, 3, "완료");
    ASSERT_EQ(server.count(kSettle), 1);
    EXPECT_EQ(server.last(kSettle).body, Body("현금영수증"));
    EXPECT_TRUE(logEntries().filter(kSettle).isEmpty());
    EXPECT_TRUE(logEntries("_XmlHttp").filter("ResponseStr").isEmpty());
    EXPECT_FALSE(g.isLoaded());
}

TEST_F(PointsPayTest, EachMarkerOfTheReplyForEachWayToPay)
{
    const QString shortOf = "pointnumbers[3000]pointnumbers minscore[1000]minscore" + kTwoCoupons;
    struct Case {
        QString reply;
        QString message;          // after the question; "" for none
        bool closes;
        bool rebuilt;
    };
    const Case cases[] = {
        {"문자열틀림", "인증번호를 확인해주세요!", false, false},
        {"최소포인트부족", "사용 최소포인트이상을 입력해주세요.", false, false},
        {"쿠폰모잘람" + shortOf, "사용된 쿠폰 또는 포인트가 부족합니다.", false, true},
        {"포인트모잘람" + shortOf, "사용된 쿠폰 또는 포인트가 부족합니다.", false, true},
        {"완료 포인트모잘람" + shortOf, "사용된 쿠폰 또는 포인트가 부족합니다.", false, true},
        {"완료", "", true, false},
    };
    for (int button : {1, 2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(button) + " " + c.reply.toStdString());
            platform::Forms::get<frmMemberSavingUSE>().Unload();
            frmMemberSavingUSE& f = openMember(OneMember({}, Coupon({{"couponname", "옛 쿠폰"}})));
            f.txt보유금액->setText("1500");
            f.txt인증번호->setText("99");
            pay(f, button, c.reply);
            EXPECT_EQ(server.count(kSettle), 1);
            QStringList expected{question(button)};
            if (!c.message.isEmpty()) expected << c.message;
            EXPECT_EQ(boxTexts(), expected);
            EXPECT_EQ(f.isLoaded(), !c.closes);
            if (c.closes) continue;
            EXPECT_EQ(f.txt인증번호->text(), "99");
            // The server's words said nothing was settled: the next settlement goes out as the
            // first did, without the question of a result unknown.
            const auto settlesAgain = [&] {
                EXPECT_FALSE(f.unknownSettlement().has_value());
                forget();
                f.txt보유금액->clear();
                server.reply(kSettle, "완료");
                answers = {platform::vbYes};
                if (button == 1) f.현금_계산();
                else if (button == 2) f.카드_계산();
                else f.현금영수증_계산();
                EXPECT_EQ(server.count(kSettle), 1);
                EXPECT_EQ(boxTexts(), QStringList({question(button)}));
            };
            if (!c.rebuilt) {
                EXPECT_EQ(comboEntries(f), QStringList({"사용안함", "옛 쿠폰"}));
                EXPECT_EQ(f.txt보유금액->text(), "1500");
                EXPECT_EQ(f.lbl보유->text(), "보유 : 3500");
                settlesAgain();
                continue;
            }
            EXPECT_EQ(f.lbl보유->text(), "보유 : 3000");
            EXPECT_EQ(comboEntries(f), QStringList({"사용안함", "10% 할인", "천원 + 5%"}));
            EXPECT_EQ(column(f.L1, 0), QStringList({"", "501", "502"}));
            EXPECT_EQ(f.Combo1->currentIndex(), 0);
            // The card payment keeps the typed points; the estimate ran on "사용안함" with the box.
            EXPECT_EQ(f.txt보유금액->text(), button == 2 ? "1500" : "0");
            EXPECT_EQ(f.Label26->text(), button == 2 ? "결제금액 : 10500원" : "결제금액 : 12000원");
            EXPECT_EQ(f.m_nums, "1234");
            EXPECT_EQ(f.m_minscore, "1000");
            settlesAgain();
            f.Unload();
        }
    }
}

TEST_F(PointsPayTest, NoAnswerOrAnUnknownReplyLeavesTheResultUnknownAndChangesNothing)
{
    platform::HttpLimits l = shortLimits();
    l.receiveMs = 300;   // the blocking request's own limit
    platform::ScopedHttpLimits limits(l);
    struct Case { const char* what; Reply reply; int button; QString message; };
    const Case cases[] = {
        {"closed", Reply::Close(), 1, kSettlementUnknown},
        {"500 with HTML", Reply(500, "<html><body>Internal Server Error</body></html>"), 1, kSettlementUnknown},
        // An error page holding the server's word is no answer either: nothing was said to be settled.
        {"500 holding 완료", Reply(500, "<html><body>요청을 완료할 수 없습니다</body></html>"), 2, kSettlementUnknown},
        {"garbage", Reply::Bytes("\x01\x02garbage"), 2, kSettlementUnknown},
        {"hanging", Reply::Hang(), 1, kSettlementUnknown},
        // The cash receipt settles as cash and card do: its result is as unknown as theirs.
        {"hanging receipt", Reply::Hang(), 3, kSettlementUnknown},
        {"500 receipt", Reply(500, "<html>완료</html>"), 3, kSettlementUnknown},
        {"receipt answered without the server's words", Reply("<html>잠시 후 다시 시도하세요</html>"), 3, kSettlementUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmMemberSavingUSE& f = openMember();
        pay(f, c.button, c.reply);
        EXPECT_EQ(server.count(kSettle), 1);
        EXPECT_EQ(boxTexts(), QStringList({question(c.button), c.message}));
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(comboEntries(f), QStringList({"사용안함", "10% 할인"}));
        EXPECT_TRUE(f.settlementUnknown());
        for (int i : {1, 2, 3}) EXPECT_FALSE(f.CMD[size_t(i)]->enabledFlag()) << i;
        f.Unload();
    }
    // A slow answer is waited for.
    frmMemberSavingUSE& f = openMember();
    pay(f, 1, Reply("완료").after(150));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(PointsPayTest, AfterAnUnknownSettlementOnlyALookupThatShowsTheServersPointsLetsThemPayAgain)
{
    platform::ScopedHttpLimits limits(shortLimits());
    struct Case { const char* what; int button; Reply reply; };
    const Case cases[] = {
        {"cash hanging past its wait", 1, Reply::Hang()},
        {"card hanging past its wait", 2, Reply::Hang()},
        {"cash with an error page holding 완료", 1, Reply(500, "<html>요청을 완료할 수 없습니다</html>")},
        {"cash receipt cut off", 3, Reply::Close()},
        {"cash receipt answered without the server's words", 3, Reply("<html>잠시 후 다시 시도하세요</html>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HeldPoints held(3500);
        held.serve(server);
        frmMemberSavingUSE& f = open();
        ASSERT_TRUE(f.memberLoaded());
        forget();
        // The server took the payment and saved its points, but its answer never came.
        server.handle(kSettle, [held, reply = c.reply](const fakeshop::Request&) {
            held.add(360);
            return reply;
        });
        // A second press while the settlement waits is ignored (the cash receipt's wait lets no
        // press in at all).
        if (c.button != 3)
            whileRequested(kSettle, [&f] {
                f.CMD_Click(1);
                f.CMD_Click(2);
            });
        answers = {platform::vbYes, platform::vbYes, platform::vbYes};
        f.CMD_Click(c.button);
        EXPECT_EQ(server.count(kSettle), 1);
        EXPECT_EQ(boxTexts(), QStringList({question(c.button), kSettlementUnknown}));
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.lbl보유->text(), "보유 : 3500");
        for (int i : {1, 2, 3}) EXPECT_FALSE(f.CMD[size_t(i)]->enabledFlag()) << i;

        // Meanwhile nothing pays: a double click on a pay button, a direct call, the coupon chosen
        // again, the code sent (which gives the pay buttons back otherwise).
        forget();
        answers = {platform::vbYes, platform::vbYes, platform::vbYes};
        QTest::mouseDClick(f.CMD[1], Qt::LeftButton);
        f.CMD_Click(c.button);
        f.현금_계산();
        choose(f, 0);
        f.txt보유금액->setText("2000");
        choose(f, 0);
        server.reply(kSendCode, "성공");
        f.CMD_Click(5);
        EXPECT_EQ(server.count(kSendCode), 1);
        for (int i : {1, 2, 3}) EXPECT_FALSE(f.CMD[size_t(i)]->enabledFlag()) << i;
        f.txt보유금액->clear();
        choose(f, 0);
        f.CMD_Click(2);
        EXPECT_EQ(server.count(kSettle), 0);
        EXPECT_EQ(boxTexts(), QStringList({"인증번호를 전송하시겠습니까?"}));
        EXPECT_FALSE(logEntries().filter("CMD_Click Disabled ... Quit").isEmpty());

        // A lookup without an answer shows nothing new, and nothing is paid.
        forget();
        server.queue(kLookup, {Reply::Close()});
        f.CMD_Click(0);
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
        EXPECT_TRUE(f.settlementUnknown());
        f.현금_계산();
        EXPECT_EQ(server.count(kSettle), 0);

        // An answered lookup shows the points the server holds now, and paying is possible again,
        // once the staff have said so to the question that shows the points then and now.
        f.CMD_Click(0);
        EXPECT_EQ(f.lbl보유->text(), "보유 : 3860");
        EXPECT_FALSE(f.settlementUnknown());
        for (int i : {1, 2, 3}) EXPECT_TRUE(f.CMD[size_t(i)]->enabledFlag()) << i;
        forget();
        server.queue(kSettle, {Reply("완료")});
        answers = {platform::vbYes, platform::vbYes};
        f.CMD_Click(c.button);
        EXPECT_EQ(server.count(kSettle), 1);
        EXPECT_EQ(boxTexts(), QStringList({"직전 결제의 결과를 확인할 수 없었습니다.\r\n보유포인트 : 3500 → 3860\r\n다시 보내시겠습니까?",
                                           question(c.button)}));
        EXPECT_FALSE(f.isLoaded());
        server.clearRoutes();
        forget();
    }
}

TEST_F(PointsPayTest, TheChecksComeBeforeTheQuestionAndNoSendsNothing)
{
    struct Case { QString amount, points, minscore; QString message; };
    const Case cases[] = {
        {"", "", "1000", "금액은 1원이상이여야 합니다."},
        {"0", "", "1000", "금액은 1원이상이여야 합니다."},
        {"abc", "", "1000", "금액은 1원이상이여야 합니다."},
        {"-5000", "", "1000", "금액은 1원이상이여야 합니다."},
        {"0.5", "", "1000", "금액은 1원이상이여야 합니다."},
        {"12,000", "0", "1000", "최소 사용가능 포인트를 확인해주세요."},
        {"12,000", "999", "1000", "최소 사용가능 포인트를 확인해주세요."},
        {"12,000", "", "1000", "현금으로 계산하시겠습니까?"},
        {"12,000", "1000", "1000", "현금으로 계산하시겠습니까?"},
        {"12,000", "1,500", "1000", "현금으로 계산하시겠습니까?"},
        {"12,000", "0", "", "현금으로 계산하시겠습니까?"},
        {"1", "", "1000", "현금으로 계산하시겠습니까?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.amount + "|" + c.points + "|" + c.minscore).toStdString());
        frmMemberSavingUSE& f = openMember(OneMember({{"minscore", c.minscore}}), c.amount);
        f.txt보유금액->setText(c.points);
        answers = {platform::vbNo};
        f.CMD_Click(1);
        EXPECT_EQ(boxTexts(), QStringList({c.message}));
        EXPECT_EQ(server.count(kSettle), 0);
        EXPECT_TRUE(logEntries().filter("현금_계산").isEmpty());
        f.Unload();
    }
    // The card payment logs a minimum that is no number, and goes on.
    frmMemberSavingUSE& f = openMember(OneMember({{"minscore", "-"}}));
    f.txt보유금액->setText("10");
    answers = {platform::vbNo};
    f.CMD_Click(2);
    EXPECT_EQ(boxTexts(), QStringList({"카드로 계산하시겠습니까?"}));
    EXPECT_FALSE(logEntries().filter("e)frmMemberSavingUSE->카드_계산[").isEmpty());
}

TEST_F(PointsPayTest, ASecondPressDuringASettlementIsIgnored)
{
    frmMemberSavingUSE& f = openMember();
    server.reply(kSettle, Reply("완료msgText[끝]msgText").after(400));
    bool ran = false;
    whileRequested(kSettle, [&] {
        f.CMD_Click(1);
        f.CMD_Click(2);
        QTest::keyClick(f.txt번호, Qt::Key_Return);
        emit f.picTerminate[0]->clicked();
        ran = true;
    });
    answers = {platform::vbYes, platform::vbYes};
    f.CMD_Click(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(server.count(kSettle), 1);
    EXPECT_EQ(server.count(kLookup), 0);
    EXPECT_EQ(boxTexts(), QStringList({"현금으로 계산하시겠습니까?", "적립완료!\r\n\r\n끝"}));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(PointsPayTest, NothingIsPaidOrSentWithoutThisOpeningsMember)
{
    server.reply(kLookup, ListedMember("11", "김하늘", "1") + ListedMember("12", "김바다", "2"));
    frmMemberSavingUSE& f = open();
    answers = {platform::vbYes, platform::vbYes};
    f.현금_계산();
    f.인증번호_전송();
    EXPECT_EQ(server.count(kSettle), 0);
    EXPECT_EQ(server.count(kSendCode), 0);
    EXPECT_TRUE(boxes.empty());
    // A member found, then a lookup without an answer: that member is no longer this window's.
    server.reply(kLookup, OneMember());
    f.CMD_Click(0);
    server.reply(kLookup, Reply::Close());
    f.CMD_Click(0);
    forget();
    f.현금_계산();
    EXPECT_EQ(server.count(kSettle), 0);
    EXPECT_TRUE(boxes.empty());
    // A one-member reply, or the member taken from the list, that names no member number is nobody:
    // the window says so once, stays narrow, and nothing is paid, sent or bought.
    const auto nobody = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(boxTexts(), QStringList({kMemberUnreadable}));
        EXPECT_FALSE(f.memberLoaded());
        EXPECT_EQ(f.window()->width(), 420);
        EXPECT_FALSE(shown(f.frLayer[0]));
        EXPECT_FALSE(shown(f.frLayer[1]));
        EXPECT_FALSE(shown(f.frLayer[3]));
        forget();
    };
    server.reply(kLookup, OneMember({{"nums", "-"}}));
    f.CMD_Click(0);
    nobody("lookup");
    server.reply(kLookup, ListedMember("11", "김하늘", "1") + ListedMember("12", "김바다", "2"));
    f.CMD_Click(0);
    server.reply(kByNumber, OneMember({{"nums", ""}}));
    f.CMD_Click(9);
    EXPECT_EQ(server.count(kByNumber), 1);
    nobody("taken from the list");
    forget();
    answers = {platform::vbYes, platform::vbYes};
    f.현금_계산();
    f.카드_계산();
    f.인증번호_전송();
    f.CMD_Click(6);
    EXPECT_EQ(server.count(kSettle), 0);
    EXPECT_EQ(server.count(kSendCode), 0);
    EXPECT_TRUE(children.isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PointsPayTest, SendingTheCodeShowsTheCodeFrameAndEnablesThePayButtons)
{
    frmMemberSavingUSE& f = openMember();
    f.txt보유금액->setText("2000");
    choose(f, 0);
    ASSERT_TRUE(f.CMD[5]->enabledFlag());
    server.reply(kSendCode, "성공");
    answers = {platform::vbYes};
    f.CMD_Click(5);
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kSendCode, "ID=shop&PassWord=pw1234&checks=포인트사용인증&numt=1234",
                                                    "인증번호_전송(1)", "성공"));
    EXPECT_FALSE(shown(f.CMD[5]));
    EXPECT_TRUE(shown(f.frLayer[11]));
    for (int i : {1, 2, 3}) EXPECT_TRUE(f.CMD[size_t(i)]->enabledFlag());
    EXPECT_EQ(boxTexts(), QStringList({"인증번호를 전송하시겠습니까?"}));
    // Other points and "사용안함" chosen again for their estimate: the code stays sent, and the pay
    // buttons stay (nothing could give them back: the send button is gone, the resend enables none).
    f.txt보유금액->setText("3000");
    choose(f, 0);
    for (int i : {1, 2, 3}) EXPECT_TRUE(f.CMD[size_t(i)]->enabledFlag());
    EXPECT_EQ(f.Label26->text(), "결제금액 : 9000원");
    f.txt보유금액->clear();
    choose(f, 0);
    EXPECT_TRUE(f.CMD[1]->enabledFlag());
    // The points are paid with the code as typed.
    f.txt보유금액->setText("3000");
    f.txt인증번호->setText("5678");
    pay(f, 1, "완료");
    EXPECT_EQ(server.last(kSettle).form.value("PointNum"), "3000");
    EXPECT_EQ(server.last(kSettle).form.value("confirm"), "5678");
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(PointsPayTest, ACodeAlreadySentIsOfferedAgain)
{
    struct Case { QString reply; int resendAnswer; bool resend; bool viaResendButton; };
    const Case cases[] = {
        {"있음", platform::vbNo, false, false},
        {"있음", platform::vbYes, false, false},
        {"성공 있음", platform::vbYes, false, false},
        {"있음", platform::vbYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString() + (c.viaResendButton ? " 재전송" : " 전송"));
        frmMemberSavingUSE& f = openMember();
        f.txt보유금액->setText("2000");
        choose(f, 0);
        if (c.viaResendButton) {
            server.reply(kSendCode, "성공");
            answers = {platform::vbYes};
            f.CMD_Click(5);
            for (int i : {1, 2, 3}) f.CMD[size_t(i)]->setEnabledFlag(false);
            forget();
        }
        server.reply(kSendCode, c.reply);
        server.reply(kResendCode, "성공");
        answers = {platform::vbYes, c.resendAnswer};
        f.CMD_Click(c.viaResendButton ? 4 : 5);
        const QString name = c.viaResendButton ? "인증번호_재전송" : "인증번호_전송";
        EXPECT_EQ(boxTexts(), QStringList({"인증번호를 전송하시겠습니까?", "이미 전송내역이 있습니다. 재전송하시겠습니까?"}));
        EXPECT_EQ(server.count(kSendCode), 1);
        EXPECT_EQ(server.count(kResendCode), c.resendAnswer == platform::vbYes ? 1 : 0);
        EXPECT_TRUE(logEntries().contains(name + "(1) ... " + url(kSendCode) + "ID=shop&PassWord=****&checks=포인트사용인증&numt=1234"));
        if (c.resendAnswer == platform::vbYes) {
            EXPECT_EQ(server.last(kResendCode).body, "ID=shop&PassWord=pw1234&checks=포인트사용인증&numt=1234");
            EXPECT_TRUE(logEntries().contains(name + "(2) ... " + url(kResendCode) + "ID=shop&PassWord=****&checks=포인트사용인증&numt=1234"));
        }
        EXPECT_TRUE(shown(f.frLayer[11]));
        EXPECT_FALSE(shown(f.CMD[5]));
        // The resend button enables no pay button.
        EXPECT_EQ(f.CMD[1]->enabledFlag(), !c.viaResendButton);
        f.Unload();
    }
}

TEST_F(PointsPayTest, AFailedSendSaysSoAndTheButtonStillWorks)
{
    frmMemberSavingUSE& f = openMember();
    f.txt보유금액->setText("2000");
    choose(f, 0);
    server.reply(kSendCode, Reply::Close());
    answers = {platform::vbYes};
    f.CMD_Click(5);
    EXPECT_EQ(boxTexts(), QStringList({"인증번호를 전송하시겠습니까?", "error! 재시도해주세요"}));
    EXPECT_EQ(server.last(kSendCode).body, "ID=shop&PassWord=pw1234&checks=포인트사용인증&numt=1234");
    EXPECT_TRUE(shown(f.CMD[5]));
    EXPECT_FALSE(shown(f.frLayer[11]));
    EXPECT_FALSE(f.CMD[1]->enabledFlag());
    server.reply(kSendCode, "성공");
    answers = {platform::vbYes};
    f.CMD_Click(5);
    EXPECT_EQ(server.count(kSendCode), 2);
    EXPECT_TRUE(shown(f.frLayer[11]));
    // No at the question sends and logs nothing.
    forget();
    answers = {platform::vbNo};
    f.CMD_Click(4);
    EXPECT_EQ(server.count(kSendCode), 0);
    EXPECT_TRUE(logEntries().filter("인증번호").isEmpty());
}
