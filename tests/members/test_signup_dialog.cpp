// The shop-join dialog: its load and fold, the previews of the points the opener's rates give, and
// the invitation with its resend, end to end against the fake shop.
#include "members/ServedRegistration.h"
#include "core/StartUp.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace membertest;

namespace {
// The start of every request body here; the expectations append the remaining fields to it in the
// order they are sent.
const QString kBody = QStringLiteral("ID=shop&PassWord=pw1234");
// The question asked before anything is sent, and so the first entry in each list of expected
// messages.
const QString kAsk = QStringLiteral("매장 가입 코드를 전송하시겠습니까?");
}

// Gives each test the opened dialog with known rates: 3 for cash, 2 for card, 1 for the third
// choice, and 120 past points.
class SignUpDialog : public ServedRegistrationTest {
protected:
    // Opens the dialog as the phone check does, shown without modality for the test to drive.
    frmMsgboxSignUp& open(const QString& phone = "01012345678", const QString& cash = "3", const QString& card = "2",
                          const QString& cashcard = "1", const QString& past = "120")
    {
        frmMsgboxSignUp& d = platform::Forms::get<frmMsgboxSignUp>();
        d.m_FirstActivated = true;
        d.m_Caller = QStringLiteral("포장");
        // Load() fills the fields with their starting values, "PhoneT" and zeros among them, so
        // the setters must follow it or their values would be overwritten.
        d.Load();
        d.SetPhoneT(phone);
        d.SetPerCashT(cash);
        d.Setpercardt(card);
        d.Setpercashcardt(cashcard);
        d.Setpastsavingt(past);
        d.Show();
        return d;
    }
};

TEST_F(SignUpDialog, LoadsFoldedOverTheTakeoutWindowWithTheFirstPreview)
{
    takeoutAt(QPoint(200, 100));
    frmMsgboxSignUp& d = platform::Forms::get<frmMsgboxSignUp>();
    d.m_FirstActivated = true;
    d.m_Caller = "포장";
    d.Load();
    // The offsets centre the unfolded size, 500 by 450, in 1024 by 768: (1024 - 500) / 2 = 262 and
    // (768 - 450) / 2 = 159. Folded, the dialog has the same corner and is just 145 high, so
    // unfolding does not move it.
    EXPECT_EQ(d.window()->geometry(), QRect(200 + 262, 100 + 159, 500, 145));
    EXPECT_EQ(d.PhoneT->text(), "PhoneT");
    EXPECT_EQ(d.PerCashT->text(), "0");
    EXPECT_EQ(d.pastsavingt->text(), "0");
    EXPECT_EQ(d.Label9->text(), "적립예정 : 0P");
    EXPECT_EQ(d.Label2->text(), "과거 적립예정 : 0P , 도합적립예정 : 0P");
    EXPECT_EQ(d.Combo2->currentIndex(), 0);
    // The dialog is not shown yet, so isVisible() would be false for any child; isVisibleTo()
    // tells whether the line would appear with its window.
    EXPECT_TRUE(d.shpHLine->isVisibleTo(d.window()));
    // The line starts at 139 and is 6 high, so it closes the folded dialog exactly at its lower
    // edge of 145.
    EXPECT_EQ(d.shpHLine->geometry(), QRect(5, 139, 491, 6));
    // Without the artwork, the dialog's own back colour.
    EXPECT_EQ(d.window()->grab().toImage().pixelColor(250, 60), QColor(255, 192, 192));
    d.Show();
    EXPECT_TRUE(logEntries().contains("  [frmMsgboxSignUp→Form_Activate] Enter"));

    d.CMD_Click(1);
    EXPECT_EQ(d.window()->geometry(), QRect(200 + 262, 100 + 159, 500, 450));   // centred once unfolded
    EXPECT_FALSE(d.shpHLine->isVisibleTo(d.window()));
    // A second press does not fold the dialog again.
    d.CMD_Click(1);
    EXPECT_EQ(d.window()->height(), 450);
}

TEST_F(SignUpDialog, TheArtworkWhenTheSkinFolderHasIt)
{
    QImage art(500, 450, QImage::Format_RGB32);
    art.fill(QColor(10, 120, 30));
    const QString skins = path("skin");
    QDir().mkpath(skins);
    // Qt reads GIF but does not write it, so PNG data is stored under the .gif name; the reader
    // goes by the content. Choosing the format from the name is the fallback.
    ASSERT_TRUE(art.save(skins + "/0403.gif", "PNG") || art.save(skins + "/0403.gif"));
    // Set before the dialog is opened, since the artwork is looked up in this folder.
    StartUp::g_SkinFolder = skins;
    frmMsgboxSignUp& d = open();
    EXPECT_EQ(d.window()->grab().toImage().pixelColor(250, 60), QColor(10, 120, 30));
}

TEST_F(SignUpDialog, ClosedByEitherWay)
{
    frmMsgboxSignUp& d = open();
    d.CMD_Click(0);
    EXPECT_FALSE(d.isLoaded());
    frmMsgboxSignUp& e = open();
    e.lblTerminate_Click();
    EXPECT_FALSE(e.isLoaded());
}

TEST_F(SignUpDialog, PreviewsOfTheRatesHandedOver)
{
    frmMsgboxSignUp& d = open();
    EXPECT_EQ(d.PerCash, "3");
    // The amount is still 0, so the total consists of the past points alone.
    EXPECT_EQ(d.Label2->text(), "과거 적립예정 : 120P , 도합적립예정 : 120P");
    d.Text5->setText("500");
    // 3 percent of 500 is 15, and with the 120 past points the total is 135.
    EXPECT_EQ(d.Label9->text(), "적립예정 : 15P");
    EXPECT_EQ(d.Label2->text(), "과거 적립예정 : 120P , 도합적립예정 : 135P");

    d.Option2->click();
    // The option button and the combo box show the same choice, so a click on one moves the other.
    // At the card rate of 2, 500 gives 10 and the total 130.
    EXPECT_EQ(d.Combo2->currentIndex(), 1);
    EXPECT_EQ(d.Label9->text(), "적립예정 : 10P");
    EXPECT_EQ(d.Label2->text(), "과거 적립예정 : 120P , 도합적립예정 : 130P");
    // A rate written while "카드" is chosen refreshes the purchase line alone.
    d.Setpercardt("4");
    // 4 percent of 500 is 20, while the total below still counts the earlier 10. The total line
    // catches up only when something else recalculates it.
    EXPECT_EQ(d.Label9->text(), "적립예정 : 20P");
    EXPECT_EQ(d.Label2->text(), "과거 적립예정 : 120P , 도합적립예정 : 130P");
    d.Option3->click();
    EXPECT_EQ(d.Label9->text(), "적립예정 : 5P");

    d.Option1->click();
    d.SetPerCashT("57");
    d.Text5->setText("100");
    // In binary floating point 0.57 * 100 comes out just below 57, and cutting off the fraction
    // leaves 56. A change to the order of the arithmetic or to the rounding would show here.
    EXPECT_EQ(d.Label9->text(), "적립예정 : 56P");

    const QString before9 = d.Label9->text(), before2 = d.Label2->text();
    // The number is too large for a double. Both lines must then keep their last text, which is
    // why they are stored beforehand.
    d.Text5->setText("1E+1555");
    EXPECT_EQ(d.Label9->text(), before9);
    EXPECT_EQ(d.Label2->text(), before2);
}

TEST_F(SignUpDialog, EmptyPastPointsReadZero)
{
    frmMsgboxSignUp& d = open("01012345678", "3", "2", "1", "");
    EXPECT_EQ(d.Label2->text(), "과거 적립예정 : 0P , 도합적립예정 : 0P");
    // The empty value is replaced in the field itself, not just in the preview.
    EXPECT_EQ(d.PastSaving, "0");
}

TEST_F(SignUpDialog, AmountBoxTakesDigitsAndNormalises)
{
    frmMsgboxSignUp& d = open();
    d.CMD_Click(1);
    d.Text5->setFocus();
    d.Text5->setText("007");
    // The box rewrites its own text on each change: leading zeros go, and an empty box becomes
    // "0", so the preview has a number to work with.
    EXPECT_EQ(d.Text5->text(), "7");
    d.Text5->setText("");
    EXPECT_EQ(d.Text5->text(), "0");
    EXPECT_EQ(d.Label9->text(), "적립예정 : 0P");
    // Selecting the "0" lets the typed 5 replace it. The letter and the minus sign are refused,
    // and Return adds nothing.
    d.Text5->selectAll();
    QTest::keyClicks(d.Text5, "5a-");
    QTest::keyClick(d.Text5, Qt::Key_Return);
    EXPECT_EQ(d.Text5->text(), "5");
    QTest::keyClick(d.Text5, Qt::Key_Backspace);
    // Deleting the last digit empties the box for a moment, and the same rule puts "0" back.
    EXPECT_EQ(d.Text5->text(), "0");
}

TEST_F(SignUpDialog, InvitationOutcomes)
{
    // A wait no loopback reply reaches, five megabytes included, however busy the machine; a late
    // reply is waited out on a short one.
    platform::HttpLimits l = shortLimits();
    l.waitMs = 30000;
    platform::HttpLimits shortWait = l;
    shortWait.waitMs = 300;
    const QString big = QString(5 * 1024 * 1024, QLatin1Char('x'));
    const QString again = server.baseUrl() + "/AB12\n매장 가입 코드를 전송한 적 있습니다.\n재전송 하시겠습니까?";
    // Without a code in the reply the address ends at the slash, and the question is still asked.
    const QString againNoCode = server.baseUrl() + "/\n매장 가입 코드를 전송한 적 있습니다.\n재전송 하시겠습니까?";
    // One course of the dialog: the reply to the first request, those to the resend, the answers
    // given to the boxes in turn, and then the messages, resends, code and open state expected.
    struct Row {
        const char* name;
        fakeshop::Reply first;
        std::vector<fakeshop::Reply> second;
        std::deque<int> answers;
        QStringList messages;
        int resends;
        QString rid;
        bool stillOpen;
        bool late = false;   // waited for on the short limit
    };
    // The words in the reply decide. Success and "already a member" close the dialog, failure
    // keeps it open for another try, and success wins when both words occur. An empty or failed
    // answer counts as failure, whereas five megabytes without a known word bring no message at
    // all and leave the dialog open.
    const Row rows[] = {
        {"sent", "성공", {}, {platform::vbYes}, {kAsk, "보내기 성공!"}, 0, "", false},
        {"failed", "실패", {}, {platform::vbYes}, {kAsk, "실패! 다시 시도해주세요."}, 0, "", true},
        {"member", "이미가입", {}, {platform::vbYes}, {kAsk, "이미 가입된 회원입니다!"}, 0, "", false},
        {"code, resent", "코드있어 code[AB12]code", {"성공"}, {platform::vbYes, platform::vbYes},
         {kAsk, again, "보내기 성공!"}, 1, "AB12", false},
        {"code, not resent", "코드있어 code[AB12]code", {}, {platform::vbYes, platform::vbNo}, {kAsk, again}, 0, "", true},
        {"code without its field", "코드있어", {"성공"}, {platform::vbYes, platform::vbYes},
         {kAsk, againNoCode, "보내기 성공!"}, 1, "", false},
        {"success with failure", "성공 실패", {}, {platform::vbYes}, {kAsk, "보내기 성공!"}, 0, "", false},
        {"resend failed", "코드있어 code[AB12]code", {"실패"}, {platform::vbYes, platform::vbYes},
         {kAsk, again, "실패! 다시 시도해주세요."}, 1, "AB12", true},
        {"resend: member", "코드있어 code[AB12]code", {"이미가입"}, {platform::vbYes, platform::vbYes},
         {kAsk, again, "이미 가입된 회원입니다!"}, 1, "AB12", false},
        {"resend unanswered", "코드있어 code[AB12]code", {""}, {platform::vbYes, platform::vbYes},
         {kAsk, again, "실패! 다시 시도해주세요."}, 1, "AB12", true},
        {"too late", fakeshop::Reply("성공").after(3000), {}, {platform::vbYes}, {kAsk, "실패! 다시 시도해주세요."}, 0, "", true,
         true},
        {"5 MB", big, {}, {platform::vbYes}, {kAsk}, 0, "", true},
        {"truncated", fakeshop::Reply::Drop("성공 성공 성공"), {}, {platform::vbYes}, {kAsk, "실패! 다시 시도해주세요."}, 0, "", true},
        {"error page", fakeshop::Reply(500, "<html>error</html>"), {}, {platform::vbYes}, {kAsk, "실패! 다시 시도해주세요."}, 0, "", true},
        {"resend: error page", "코드있어 code[AB12]code", {fakeshop::Reply(500, "<html>error</html>")},
         {platform::vbYes, platform::vbYes}, {kAsk, again, "실패! 다시 시도해주세요."}, 1, "AB12", true},
        {"not asked", "성공", {}, {platform::vbNo}, {kAsk}, 0, "", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Made inside the loop, so each row's limits end with it; only the late row runs on the
        // 300 ms wait.
        platform::ScopedHttpLimits limits(r.late ? shortWait : l);
        // Removes the previous row's replies, so a resend this row does not expect cannot be
        // answered by them.
        server.clearRoutes();
        server.reply(kInvite, r.first);
        if (!r.second.empty()) server.queue(kInviteAgain, r.second);
        frmMsgboxSignUp& d = open();
        d.CMD_Click(1);
        d.Option2->click();
        d.Text5->setText("15000");
        forget();
        answers = r.answers;
        d.CMD_Click(2);
        EXPECT_EQ(boxTexts(), r.messages);
        // front() needs at least one answer, which every row has. A No to the first question means
        // that nothing is sent and nothing logged.
        if (r.answers.front() == platform::vbNo) {
            EXPECT_EQ(server.count(kInvite), 0);
            EXPECT_TRUE(logEntries().filter("매장가입코드").isEmpty());
        } else {
            EXPECT_EQ(server.last(kInvite).body, kBody + "&totalPrice=15000&paytype=카드&phonet=01012345678");
        }
        EXPECT_EQ(server.count(kInviteAgain), r.resends);
        if (r.resends) {
            // For the reply without a code field r.rid is empty, so the body must still contain
            // "&rid=" with nothing after it.
            EXPECT_EQ(server.last(kInviteAgain).body,
                      kBody + "&rid=" + r.rid + "&totalPrice=15000&paytype=카드&phonet=01012345678");
        }
        EXPECT_EQ(d.isLoaded(), r.stillOpen);
        // Rows that expect an open dialog would otherwise pass it on to the next one, which has to
        // start from a fresh load.
        if (d.isLoaded()) d.lblTerminate_Click();
    }
}

TEST_F(SignUpDialog, InvitationLogLines)
{
    server.reply(kInvite, "코드있어 code[C9]code");
    server.reply(kInviteAgain, "성공");
    frmMsgboxSignUp& d = open();
    forget();
    answers = {platform::vbYes, platform::vbYes};
    d.CMD_Click(2);
    // Nothing was entered or chosen, so the body shows the starting values: an amount of 0 and
    // cash as the way of paying.
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kInvite, kBody + "&totalPrice=0&paytype=현금&phonet=01012345678",
                                                    "매장가입코드 전송(1)", "코드있어 code[C9]code"));
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(
        kInviteAgain, kBody + "&rid=C9&totalPrice=0&paytype=현금&phonet=01012345678", "매장가입코드 전송(2)", "성공"));
    // An error page: the reply line shows its status, as every request's does.
    if (d.isLoaded()) d.lblTerminate_Click();
    server.reply(kInvite, "코드있어 code[C9]code");
    server.reply(kInviteAgain, fakeshop::Reply(502, "<html>Bad Gateway</html>"));
    frmMsgboxSignUp& e = open();
    forget();
    answers = {platform::vbYes, platform::vbYes};
    e.CMD_Click(2);
    // value(0) gives an empty string when no line matches, so a missing log line fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(logEntries("_XmlHttp").filter("매장가입코드 전송(2) ... ResponseStr").value(0),
              "매장가입코드 전송(2) ... ResponseStr (502):\r\n<html>Bad Gateway</html>");
}

TEST_F(SignUpDialog, TheResendCarriesWhatTheFirstCarried)
{
    // The delay keeps the first request pending long enough for the callback below to change the
    // dialog.
    server.reply(kInvite, fakeshop::Reply("코드있어 code[C9]code").after(150));
    server.reply(kInviteAgain, "성공");
    frmMsgboxSignUp& d = open();
    d.Text5->setText("1000");
    answers = {platform::vbYes, platform::vbYes};
    // Changes the amount and the way of paying while the first request waits. The resend must
    // still carry 1000 and cash, so both are taken once, before the first request, and not read
    // again from the fields.
    whileRequested(kInvite, [&d] {
        d.Text5->setText("9999");
        d.Option3->click();
    });
    d.CMD_Click(2);
    EXPECT_EQ(server.last(kInviteAgain).form["totalPrice"], "1000");
    EXPECT_EQ(server.last(kInviteAgain).form["paytype"], "현금");
}

TEST_F(SignUpDialog, ASecondPressDuringASlowInvitationIsIgnored)
{
    server.reply(kInvite, fakeshop::Reply("실패").after(150));
    frmMsgboxSignUp& d = open();
    // The second Yes is there for the inner press: if that got through, its question would be
    // answered and a second request counted.
    answers = {platform::vbYes, platform::vbYes};
    whileRequested(kInvite, [&d] { d.CMD_Click(2); });
    d.CMD_Click(2);
    EXPECT_EQ(server.count(kInvite), 1);
    EXPECT_EQ(boxTexts(), (QStringList{kAsk, "실패! 다시 시도해주세요."}));
}

TEST_F(SignUpDialog, ClosedDuringTheInvitationNothingMoreRuns)
{
    // The reply contains two words that each lead to a message, so any handling of it after the
    // close would show in the boxes.
    server.reply(kInvite, fakeshop::Reply("실패 이미가입").after(150));
    frmMsgboxSignUp& d = open();
    answers = {platform::vbYes};
    // Unlike the member search window, this dialog closes at once during a request. The code that
    // resumes after the wait must therefore check that the dialog is still loaded before it acts
    // on the reply.
    whileRequested(kInvite, [&d] { d.CMD_Click(0); });
    d.CMD_Click(2);
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(boxTexts(), QStringList{kAsk});
}
