// The point purchase window: its opening and member load, the figures as the staff type, the two
// purchases with every kind of reply, the refusals, the key filter and the request guard.
#include "points/ServedPointSell.h"
#include "points/ServedPoints.h"
#include "platform/ClickLabel.h"
#include "platform/PanelButton.h"
#include "support/LookGrab.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

using fakeshop::Reply;
using namespace pointselltest;

namespace {
const QString kHuge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
} // namespace

TEST_F(ServedPointSellTest, OpensCentredOverTheTakeoutWindowAndLoadsTheMemberOnce)
{
    bool zeroBeforeTheMember = false;
    whileRequested(kDetail, [&] {
        frmPointSell& f = platform::Forms::get<frmPointSell>();
        // Both lists selected by the load: "0" everywhere before the member arrives.
        zeroBeforeTheMember = f.lbl결제금액->text() == "0" && f.lbl보너스->text() == "0" &&
                              f.lbl충전후포인트->text() == "0" && f.lbl보유포인트->text().isEmpty();
    });
    server.reply(kDetail, Reply(Member()).after(60));
    frmPointSell& f = open();
    EXPECT_TRUE(zeroBeforeTheMember);
    EXPECT_EQ(f.window()->size(), QSize(420, 560));
    EXPECT_EQ(f.window()->pos(), QPoint(100 + (1024 - 420) / 2, 60 + (768 - 560) / 2));
    EXPECT_EQ(f.Combo1->currentText(), "할인");
    EXPECT_EQ(f.Combo2->currentText(), "원 ");
    EXPECT_EQ(f.Combo2->itemText(1), "% ");
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kDetail, "ID=shop&PassWord=pw1234&numt=1234", "Load_포인트()",
                                                    Member()));
    EXPECT_EQ(f.lbl폰->text(), "010-1234-5678");
    EXPECT_EQ(f.lbl이름->text(), "홍길동");
    EXPECT_EQ(f.lbl성별->text(), "남");
    EXPECT_EQ(figures(f), QStringList({"0", "0", "3500", "3500"}));
    EXPECT_GT(f.pht->y(), f.window()->height());   // never seen
    f.Activate();
    EXPECT_EQ(server.count(kDetail), 1);
    EXPECT_EQ(logEntries().filter("Form_Activate"),
              QStringList({"  [frmPointSell→Form_Activate] Enter", "  [frmPointSell→Form_Activate] Quit"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ServedPointSellTest, AnotherCallerLeavesThePlacementAlone)
{
    frmPointSell& f = platform::Forms::get<frmPointSell>();
    f.m_Caller = "배달";
    f.Load();
    EXPECT_NE(f.window()->pos(), QPoint(100 + (1024 - 420) / 2, 60 + (768 - 560) / 2));
}

TEST_F(ServedPointSellTest, MemberRepliesFillOnlyTheLabelsTheyName)
{
    struct Case {
        const char* name;
        Reply reply;
        QStringList labels;   // phone, name, sex, held, after
    };
    const Case cases[] = {
        {"no pointnumbers", Reply(Member({{"pointnumbers", "-"}})), {"010-1234-5678", "홍길동", "남", "", ""}},
        {"points with grouping", Reply(Member({{"pointnumbers", "1,500"}})),
         {"010-1234-5678", "홍길동", "남", "1,500", "1,500"}},
        {"no phone and sex", Reply(Member({{"phone", "-"}, {"sex", "-"}})), {"", "홍길동", "", "3500", "3500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(kDetail, c.reply);
        frmPointSell& f = open();
        EXPECT_EQ(QStringList({f.lbl폰->text(), f.lbl이름->text(), f.lbl성별->text(), f.lbl보유포인트->text(),
                               f.lbl충전후포인트->text()}),
                  c.labels);
        EXPECT_TRUE(boxes.empty());
        EXPECT_TRUE(f.memberLoaded());
        f.Unload();
    }
    // Held points with grouping count whole in the recalculation.
    server.reply(kDetail, Member({{"pointnumbers", "1,500"}}));
    frmPointSell& f = open();
    f.txt충전금액->setText("1000");
    EXPECT_EQ(f.lbl충전후포인트->text(), "2500");
    // Without held points the next recalculation counts them 0.
    f.Unload();
    server.reply(kDetail, Member({{"pointnumbers", "-"}}));
    frmPointSell& g = open();
    g.txt충전금액->setText("700");
    EXPECT_EQ(g.lbl충전후포인트->text(), "700");
}

TEST_F(ServedPointSellTest, NothingIsBoughtWithoutAnAnsweredLoadThatNamesTheMember)
{
    platform::ScopedHttpLimits limits(shortLimits());
    struct Case {
        const char* name;
        Reply reply;
        QString message;
    };
    const Case cases[] = {
        {"closed", Reply::Close(), "error! 재시도해주세요."},
        {"hanging", Reply::Hang(), "error! 재시도해주세요."},
        {"empty", Reply(""), "error! 재시도해주세요."},
        {"error page", Reply(500, Member()), "error! 재시도해주세요."},
        {"unknown number", Reply("없습니당"), "회원이 존재하지않습니다."},
        {"a member beside 없습니당", Reply(Member() + "없습니당"), "회원이 존재하지않습니다."},
        {"no member number", Reply(Member({{"nums", "-"}})), "회원이 존재하지않습니다."},
        {"another member", Reply(Member({{"nums", "4321"}, {"name", "김철수"}})), "회원이 존재하지않습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(kDetail, c.reply);
        frmPointSell& f = open();
        EXPECT_EQ(boxTexts(), QStringList({c.message}));
        EXPECT_FALSE(f.memberLoaded());
        EXPECT_EQ(f.lbl이름->text(), "");
        EXPECT_EQ(f.lbl보유포인트->text(), "");
        EXPECT_FALSE(f.CMD[0]->enabledFlag());
        EXPECT_FALSE(f.CMD[1]->enabledFlag());
        // Neither button nor a direct call sends a purchase.
        forget();
        f.txt충전금액->setText("5000");
        answers = {platform::vbYes, platform::vbYes, platform::vbYes};
        f.CMD_Click(0);
        QTest::mouseClick(f.CMD[1], Qt::LeftButton);
        f.Save_카드결제();
        f.Save_현금결제();
        EXPECT_EQ(server.count(kBuy), 0);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(logEntries().filter("frmPointSell→CMD_Click Disabled ... Quit").size(), 2);
        f.Unload();
        forget();
    }
}

// A purchase that got no answer may be bought a moment later by a server still at work on it: the
// next load would show the new balance, one at once might not. The window loads nothing itself and
// buys nothing more; a new opening's load is the member as the server now holds them.
TEST_F(ServedPointSellTest, APurchaseWithoutAnAnswerBuysNothingMoreFromThatOpening)
{
    platform::ScopedHttpLimits limits(shortLimits());
    struct Case {
        const char* name;
        Reply reply;
    };
    const Case cases[] = {
        {"hanging", Reply::Hang()},
        {"an error page holding 성공", Reply(500, "<html>성공</html>")},
        {"cut off", Reply::Drop("성공했습니다")},
    };
    // Whether both buttons were off while the unknown result was told.
    bool offWhileTold = false;
    platform::SetMsgBoxHandler([&](const platform::MsgBoxCall& call) {
        boxes.push_back(call);
        frmPointSell& f = platform::Forms::get<frmPointSell>();
        if (call.text == kPurchaseUnknown) offWhileTold = !f.CMD[0]->enabledFlag() && !f.CMD[1]->enabledFlag();
        if (answers.empty()) return int(platform::vbOK);
        const int a = answers.front();
        answers.pop_front();
        return a;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server buys the points; its answer never comes, and its next member reply has them.
        auto held = std::make_shared<std::atomic<int>>(3500);
        server.handle(kDetail, [held](const fakeshop::Request&) {
            return Reply(Member({{"pointnumbers", QString::number(held->load())}}));
        });
        server.handle(kBuy, [held, reply = c.reply](const fakeshop::Request& r) {
            *held += r.form.value("money").toInt();
            return reply;
        });
        frmPointSell& f = openLoaded();
        f.txt충전금액->setText("10000");
        // While the purchase waits, a second press is ignored; while its result is told, both
        // buttons are off.
        whileRequested(kBuy, [&f] { f.CMD_Click(0); });
        offWhileTold = false;
        answers = {platform::vbYes};
        emit f.CMD[0]->clicked();
        EXPECT_EQ(server.count(kBuy), 1);
        EXPECT_EQ(boxTexts(), QStringList({"포인트를 카드결제 하시겠습니까?", kPurchaseUnknown}));
        EXPECT_TRUE(offWhileTold);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.purchaseSent());
        EXPECT_TRUE(f.purchaseUnknown());
        // Nothing is loaded: the window shows what it showed, with what was typed.
        EXPECT_EQ(server.count(kDetail), 0);
        EXPECT_EQ(f.txt충전금액->text(), "10000");
        EXPECT_EQ(figures(f), QStringList({"10000", "0", "3500", "13500"}));
        // Nothing more is bought from it, however the staff try, nor does time give the buttons back.
        forget();
        answers = {platform::vbYes, platform::vbYes, platform::vbYes};
        QTest::mouseDClick(f.CMD[0], Qt::LeftButton);
        f.CMD_Click(1);
        f.Save_현금결제();
        f.Save_카드결제();
        f.Activate();
        EXPECT_FALSE(f.CMD[0]->enabledFlag());
        EXPECT_FALSE(f.CMD[1]->enabledFlag());
        EXPECT_EQ(server.count(kBuy), 0);
        EXPECT_EQ(server.count(kDetail), 0);
        EXPECT_TRUE(boxes.empty());
        // Opened again, its load shows the points the server bought, and it buys.
        f.lblTerminate_Click();
        frmPointSell& g = open();
        EXPECT_EQ(g.lbl보유포인트->text(), "13500");
        EXPECT_FALSE(g.purchaseUnknown());
        EXPECT_FALSE(g.purchaseSent());
        EXPECT_TRUE(g.CMD[0]->enabledFlag());
        EXPECT_TRUE(g.CMD[1]->enabledFlag());
        g.Unload();
        server.clearRoutes();
        forget();
    }
}

TEST_F(ServedPointSellTest, FiguresFollowWhatIsTypedAndChosen)
{
    struct Case {
        const char* name;
        const char* amount;
        const char* figure;
        int kind, unit;
        QStringList figures;   // price, bonus, held, after
    };
    const Case cases[] = {
        {"discount 10 percent", "10000", "10", 0, 1, {"9000", "0", "3500", "13500"}},
        {"bonus in won", "10000", "1000", 1, 0, {"10000", "1000", "3500", "14500"}},
        {"bonus 3 percent", "250", "3", 1, 1, {"250", "7.5", "3500", "3757.5"}},
        {"discount past the amount", "5000", "6000", 0, 0, {"-1000", "0", "3500", "8500"}},
        {"leading zeros", "00500", "", 1, 0, {"00500", "0", "3500", "4000"}},
    };
    frmPointSell& f = openLoaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter(f, c.amount, c.figure, c.kind, c.unit);
        EXPECT_EQ(figures(f), c.figures);
    }
    // An amount past the double range leaves the labels as they were.
    enter(f, "10000", "10", 0, 1);
    f.txt충전금액->setText(kHuge);
    EXPECT_EQ(figures(f), QStringList({"9000", "0", "3500", "13500"}));
}

TEST_F(ServedPointSellTest, EachPurchaseSendsTheAmountWithItsBonusAndThePriceAsShown)
{
    struct Case {
        const char* name;
        bool (frmPointSell::*save)();
        const char* question;
        const char* logName;
        const char* amount;
        const char* figure;
        int kind, unit;
        const char* body;
    };
    const Case cases[] = {
        {"card, bonus percent", &frmPointSell::Save_카드결제, "포인트를 카드결제 하시겠습니까?", "Save_카드결제()", "250", "3", 1,
         1, "ID=shop&PassWord=pw1234&type=카드&money=257.5&moneypay=250&phone=1234"},
        {"cash, discount percent", &frmPointSell::Save_현금결제, "포인트를 현금결제 하시겠습니까?", "Save_현금결제()", "10000", "10",
         0, 1, "ID=shop&PassWord=pw1234&type=현금&money=10000&moneypay=9000&phone=1234"},
        {"card, bonus in won", &frmPointSell::Save_카드결제, "포인트를 카드결제 하시겠습니까?", "Save_카드결제()", "10000", "1000",
         1, 0, "ID=shop&PassWord=pw1234&type=카드&money=11000&moneypay=10000&phone=1234"},
        {"cash, leading zeros", &frmPointSell::Save_현금결제, "포인트를 현금결제 하시겠습니까?", "Save_현금결제()", "00500", "", 1,
         0, "ID=shop&PassWord=pw1234&type=현금&money=500&moneypay=00500&phone=1234"},
        {"card, discount of all", &frmPointSell::Save_카드결제, "포인트를 카드결제 하시겠습니까?", "Save_카드결제()", "5000", "100",
         0, 1, "ID=shop&PassWord=pw1234&type=카드&money=5000&moneypay=0&phone=1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPointSell& f = openLoaded();
        enter(f, c.amount, c.figure, c.kind, c.unit);
        answers = {platform::vbYes};
        (void)(f.*c.save)();
        ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kBuy, c.body, c.logName));
        EXPECT_EQ(boxTexts(), QStringList({c.question, "구매완료"}));
        EXPECT_FALSE(f.isLoaded());
        forget();
    }
}

TEST_F(ServedPointSellTest, AButtonPressRunsItsPurchaseInAModalOpening)
{
    frmPointSell& f = openModal([&](frmPointSell& w) {
        type(w.txt충전금액, "3000");
        answers = {platform::vbYes};
        emit w.CMD[1]->clicked();
    });
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(server.count(kBuy), 1);
    EXPECT_EQ(server.last(kBuy).form.value("type"), "현금");
    EXPECT_EQ(server.last(kBuy).form.value("money"), "3000");
    EXPECT_EQ(boxTexts(), QStringList({"포인트를 현금결제 하시겠습니까?", "구매완료"}));
}

TEST_F(ServedPointSellTest, PurchaseRepliesCloseTheWindowOnlyWhenTheyTellItBought)
{
    // A wait no loopback reply reaches however busy the machine; a late reply is waited out on a
    // short one.
    platform::HttpLimits longWait = shortLimits();
    longWait.waitMs = 30000;
    const platform::HttpLimits shortWait = shortLimits();
    struct Case {
        const char* name;
        Reply reply;
        bool answered;
        bool late = false;   // waited for on the short limit
    };
    const Case cases[] = {
        {"성공", Reply("성공"), true},
        {"완료", Reply("구매완료"), true},
        {"late, but within the wait", Reply("성공").after(250), true},
        // Only the server's words say the points were bought; anything else leaves it unknown.
        {"실패", Reply("실패"), false},
        {"an HTML page without the words", Reply("<html><body>잠시 후 다시 시도하세요</body></html>"), false},
        {"garbage", Reply::Bytes(QByteArray("\x01\xff<>[]]]\x00zz", 11)), false},
        {"empty", Reply(""), false},
        {"past the wait", Reply("성공").after(3000), false, true},
        {"truncated", Reply::Drop("성공했습니다 성공했습니다"), false},
        {"closed without a byte", Reply::Close(), false},
        // An error page of the server in place of an answer: no purchase is reported.
        {"error page", Reply(500, "<html><body>Internal Server Error</body></html>"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedHttpLimits limits(c.late ? shortWait : longWait);
        server.reply(kBuy, c.reply);
        frmPointSell& f = openLoaded();
        enter(f, "10000", "1000", 1, 0);
        answers = {platform::vbYes};
        f.Save_카드결제();
        EXPECT_EQ(server.count(kBuy), 1);
        if (c.answered) {
            EXPECT_EQ(boxTexts(), QStringList({"포인트를 카드결제 하시겠습니까?", "구매완료"}));
            EXPECT_FALSE(f.isLoaded());
        } else {
            EXPECT_EQ(boxTexts(), QStringList({"포인트를 카드결제 하시겠습니까?", kPurchaseUnknown}));
            ASSERT_TRUE(f.isLoaded());
            EXPECT_TRUE(f.purchaseSent());
            EXPECT_EQ(f.txt충전금액->text(), "10000");
            EXPECT_EQ(figures(f), QStringList({"10000", "1000", "3500", "14500"}));
            f.Unload();
        }
        forget();
    }
}

TEST_F(ServedPointSellTest, ALargeReplyIsAnAnswer)
{
    // The server's word at its very end: the reply is read whole.
    server.reply(kBuy, Reply(QString(5 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("성공")));
    frmPointSell& f = openLoaded();
    f.txt충전금액->setText("5000");
    answers = {platform::vbYes};
    f.Save_카드결제();
    EXPECT_EQ(server.count(kBuy), 1);
    EXPECT_EQ(boxTexts(), QStringList({"포인트를 카드결제 하시겠습니까?", "구매완료"}));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(ServedPointSellTest, RefusedOrDeclinedPurchasesSendNothing)
{
    struct Case {
        const char* name;
        const QString amount;
        const char* figure;
        int kind, unit;
        int answer;
        QStringList boxes;
    };
    const Case cases[] = {
        {"empty amount", "", "1000", 1, 0, platform::vbYes, {"구매할 금액을 입력해주세요!"}},
        {"negative price", "5000", "6000", 0, 0, platform::vbYes, {"결제금액이 잘못되었습니다."}},
        {"amount past the double range", kHuge, "", 0, 0, platform::vbYes, {"결제금액이 잘못되었습니다."}},
        {"answered No", "5000", "", 0, 0, platform::vbNo, {"포인트를 카드결제 하시겠습니까?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPointSell& f = openLoaded();
        enter(f, "1000", "", 0, 0);   // labels of an earlier amount
        enter(f, c.amount, c.figure, c.kind, c.unit);
        answers = {c.answer};
        f.Save_카드결제();
        EXPECT_EQ(server.count(kBuy), 0);
        EXPECT_EQ(boxTexts(), c.boxes);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.txt충전금액->text(), c.amount);
        f.Unload();
        forget();
    }
}

TEST_F(ServedPointSellTest, BoxesTakeDigitsAndBackspaceOnly)
{
    frmPointSell& f = openLoaded();
    for (QLineEdit* box : {f.txt충전금액, f.txt추가충전금액}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        type(box, "1a2-3 .4");
        QKeyEvent hangul(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("원"));
        QApplication::sendEvent(box, &hangul);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        EXPECT_EQ(box->text(), "1234");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "123");
    }
    EXPECT_EQ(server.count(kBuy), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ServedPointSellTest, ADoubleClickDuringASlowPurchasePostsOnce)
{
    server.reply(kBuy, Reply("성공").after(150));
    frmPointSell& f = openLoaded();
    f.txt충전금액->setText("5000");
    whileRequested(kBuy, [&] {
        ASSERT_TRUE(f.isLoaded());
        f.CMD_Click(0);
        f.CMD_Click(1);
        QTest::mouseClick(f.CMD[0], Qt::LeftButton);
    });
    answers = {platform::vbYes, platform::vbYes, platform::vbYes};
    f.CMD_Click(0);
    EXPECT_EQ(server.count(kBuy), 1);
    EXPECT_EQ(boxTexts(), QStringList({"포인트를 카드결제 하시겠습니까?", "구매완료"}));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(ServedPointSellTest, ClicksDuringTheMemberLoadAreIgnored)
{
    server.reply(kDetail, Reply(Member()).after(150));
    whileRequested(kDetail, [&] {
        frmPointSell& f = platform::Forms::get<frmPointSell>();
        f.txt충전금액->setText("5000");
        answers = {platform::vbYes};
        f.CMD_Click(0);
    });
    frmPointSell& f = open();
    EXPECT_EQ(server.count(kBuy), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(f.lbl보유포인트->text(), "3500");
}

TEST_F(ServedPointSellTest, EveryCloseWaitsForTheMemberLoadAndThePurchase)
{
    // The close mark and the window system's close during a request are ignored: the member load
    // shows the member, the purchase says its result; a close afterwards closes.
    const struct {
        const char* name;
        std::function<void(frmPointSell&)> close;
    } closes[] = {
        {"its close mark", [](frmPointSell& f) { emit f.lblTerminate->clicked(); }},
        {"Alt+F4", [](frmPointSell& f) { testenv::WindowSystemClose(f.window()); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        boxes.clear();
        server.reply(kDetail, Reply(Member()).after(150));
        bool closed = false;
        whileRequested(kDetail, [&] {
            c.close(platform::Forms::get<frmPointSell>());
            closed = true;
        });
        frmPointSell& f = open();
        EXPECT_TRUE(closed);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.lbl보유포인트->text(), "3500");
        EXPECT_TRUE(logEntries().filter("e)").isEmpty());

        server.reply(kBuy, Reply("성공").after(150));
        f.txt충전금액->setText("5000");
        closed = false;
        whileRequested(kBuy, [&] {
            c.close(f);
            closed = true;
            EXPECT_TRUE(f.isLoaded());
        });
        answers = {platform::vbYes};
        emit f.CMD[1]->clicked();
        EXPECT_TRUE(closed);
        EXPECT_EQ(server.count(kBuy), 1);
        // The purchase's own end: its result said, then the window goes.
        EXPECT_EQ(boxTexts(), QStringList({"포인트를 현금결제 하시겠습니까?", "구매완료"}));
        EXPECT_FALSE(f.isLoaded());
        // The purchase left: the points window beneath loads the member again.
        EXPECT_TRUE(f.purchaseSent());
    }
}

TEST_F(ServedPointSellTest, ButtonsPressFlatAndADisabledOneOnlyLogs)
{
    frmPointSell& f = openLoaded();
    platform::PanelButton* b = f.CMD[0];
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_EQ(b->backColor(), QColor(192, 192, 192));
    EXPECT_EQ(b->bevel(), platform::PanelButton::Bevel::Flat);
    QTest::mouseRelease(b, Qt::LeftButton);
    EXPECT_EQ(b->backColor(), QColor(231, 231, 231));
    EXPECT_EQ(b->bevel(), platform::PanelButton::Bevel::Raised);
    EXPECT_TRUE(boxTexts().contains("구매할 금액을 입력해주세요!"));   // the release clicked it
    forget();
    f.txt충전금액->setText("5000");
    b->setEnabledFlag(false);
    f.CMD_Click(0);
    EXPECT_EQ(logEntries(), QStringList({"frmPointSell→CMD_Click Disabled ... Quit"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(server.count(kBuy), 0);
}

TEST_F(ServedPointSellTest, TheBackdropIsTheSkinPictureWhenThereIsOne)
{
    // Without the picture the window draws its plain backdrop and the phone reads in white on it.
    frmPointSell& f = openLoaded();
    EXPECT_EQ(f.lbl폰->styleSheet(), "color:#ffffff");
    f.Unload();
    QTemporaryDir skin;
    StartUp::g_SkinFolder = skin.path();
    QImage pic(420, 560, QImage::Format_RGB32);
    pic.fill(QColor(10, 200, 30));
    ASSERT_TRUE(pic.save(skin.filePath("0402.gif"), "PNG"));
    frmPointSell& g = openLoaded();
    EXPECT_EQ(g.lbl폰->styleSheet(), "");
    EXPECT_EQ(g.window()->grab().toImage().pixelColor(5, 300), QColor(10, 200, 30));
    g.Unload();
    // A picture that does not read is no picture: the plain backdrop again, without a message.
    testenv::WriteFile(skin.filePath("0402.gif"), "GIF89a broken");
    frmPointSell& h = openLoaded();
    EXPECT_EQ(h.lbl폰->styleSheet(), "color:#ffffff");
    EXPECT_NE(h.window()->grab().toImage().pixelColor(5, 300), QColor(10, 200, 30));
    EXPECT_TRUE(boxes.empty());
    StartUp::g_SkinFolder.clear();
}

// The window as the staff see it, with a member and a purchase typed: saved as a PNG where
// LOOK_POINT_SELL_PNG names the file (LOOK_POINT_SELL_SKIN_PNG: over a background picture;
// LOOK_POINT_SELL_UNKNOWN_PNG: its buttons off after a purchase and the load that followed got no
// answer), to be looked at; the test checks only that the grab shows the window.
TEST_F(ServedPointSellTest, Look)
{
    QTemporaryDir skin;
    for (const char* variable : {"LOOK_POINT_SELL_PNG", "LOOK_POINT_SELL_SKIN_PNG"}) {
        const bool withSkin = QByteArray(variable).contains("SKIN");
        StartUp::g_SkinFolder = withSkin ? skin.path() : QString();
        if (withSkin) {
            QImage pic(420, 560, QImage::Format_RGB32);
            pic.fill(QColor(236, 226, 208));
            QPainter p(&pic);
            p.fillRect(QRect(0, 0, 420, 58), QColor(120, 72, 40));
            p.end();
            pic.save(skin.filePath("0402.gif"), "PNG");
        }
        frmPointSell& f = openLoaded();
        enter(f, "10000", "10", 1, 1);
        const QImage shot = f.window()->grab().toImage();
        EXPECT_EQ(shot.size(), QSize(420, 560));
        EXPECT_GT(testenv::Colours(shot), 20);
        testenv::SaveWhereAsked(shot, variable);
        f.Unload();
    }
    StartUp::g_SkinFolder.clear();
}

TEST_F(ServedPointSellTest, LookWhileAPurchasesResultIsUnknown)
{
    platform::ScopedHttpLimits limits(shortLimits());
    frmPointSell& f = openLoaded();
    enter(f, "10000", "10", 1, 1);
    server.reply(kBuy, Reply::Close());
    server.reply(kDetail, Reply::Close());
    answers = {platform::vbYes};
    f.CMD_Click(0);
    ASSERT_TRUE(f.purchaseUnknown());
    const QImage shot = f.window()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(420, 560));
    EXPECT_GT(testenv::Colours(shot), 20);
    testenv::SaveWhereAsked(shot, "LOOK_POINT_SELL_UNKNOWN_PNG");
}

// The purchase window as the points window opens it by "포인트 구매".
class PointSellFromThePoints : public pointstest::ServedPointsTest {};

// A purchase without an answer that the server books a moment later: no second purchase leaves
// that opening; once it is closed, the points window shows the balance the server holds, and the
// purchase window opened again shows it too and buys.
TEST_F(PointSellFromThePoints, AnUnansweredPurchaseIsCountedOnceTheWindowCloses)
{
    platform::ScopedHttpLimits limits(shortLimits());
    const pointstest::HeldPoints held(3500);
    held.serve(server);
    server.handle(kDetail, [held](const fakeshop::Request&) {
        return Reply(Member({{"pointnumbers", QString::number(held.points())}}));
    });
    server.handle(kBuy, [held](const fakeshop::Request& r) {
        held.add(r.form.value("money").toInt());
        return Reply::Hang();
    });
    frmMemberSavingUSE& f = open();
    forget();
    QString heldThere;
    bool buys = false;
    childOpen = [&](platform::Form& child) {
        auto& sell = dynamic_cast<frmPointSell&>(child);
        sell.txt충전금액->setText("10000");
        answers = {platform::vbYes, platform::vbYes, platform::vbYes};
        sell.CMD_Click(1);
        sell.CMD_Click(0);
        sell.CMD_Click(1);
        sell.Save_카드결제();
        heldThere = sell.lbl보유포인트->text();
    };
    f.CMD_Click(6);
    EXPECT_EQ(server.count(kBuy), 1);
    EXPECT_EQ(server.count(kDetail), 1);   // the purchase window's load at its opening, and no other
    EXPECT_EQ(heldThere, "3500");
    EXPECT_EQ(boxTexts(), QStringList({"포인트를 현금결제 하시겠습니까?", kPurchaseUnknown}));
    // Closed: the points window loads the member, as after every purchase sent.
    ASSERT_EQ(server.count(pointstest::kByNumber), 1);
    EXPECT_EQ(f.lbl보유->text(), "보유 : 13500");
    EXPECT_TRUE(f.memberLoaded());
    // "포인트 구매" again: its load is the fresh one, and it buys.
    forget();
    server.handle(kBuy, [](const fakeshop::Request&) { return Reply("성공"); });
    childOpen = [&](platform::Form& child) {
        auto& sell = dynamic_cast<frmPointSell&>(child);
        heldThere = sell.lbl보유포인트->text();
        buys = sell.CMD[0]->enabledFlag() && sell.CMD[1]->enabledFlag();
    };
    f.CMD_Click(6);
    EXPECT_EQ(heldThere, "13500");
    EXPECT_TRUE(buys);
    EXPECT_TRUE(boxes.empty());
}
