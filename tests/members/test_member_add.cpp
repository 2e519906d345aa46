// The member registration window: its load and layouts, the level load, the preview, the phone
// check, the sign-up code and the creation, end to end against the fake shop.
#include "members/ServedRegistration.h"
#include "core/Log.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace membertest;

namespace {
// The shop's login fields, which open the request bodies compared below. The level request
// consists of just these; other requests append their own fields.
const QString kBody = QStringLiteral("ID=shop&PassWord=pw1234");
}

class MemberAdd : public ServedRegistrationTest {};

TEST_F(MemberAdd, OpensNarrowOverTheTakeoutWindowAndWidensCentredOverIt)
{
    takeoutAt(QPoint(200, 100));
    server.reply(kCheckPhone, "없습니당");
    frmMemberAdd& f = open();
    EXPECT_EQ(f.window()->pos(), QPoint(200, 100));
    EXPECT_EQ(f.window()->size(), QSize(465, 768));
    EXPECT_FALSE(f.frLayer[0]->isVisible());
    EXPECT_TRUE(f.shpVLine->isVisible());
    EXPECT_TRUE(f.picTerminate[1]->isVisible());
    // The line ends at x 465, flush with the narrow window's right edge.
    EXPECT_EQ(f.shpVLine->geometry(), QRect(460, 0, 5, 766));
    EXPECT_EQ(f.Label9->text(), "적립예정 : 0P\n");
    EXPECT_EQ(f.Label12->text(), "과거 적립건과 함께 0P 가 적립예정.");   // no rates and no past points yet
    EXPECT_TRUE(logEntries().contains("  [frmMemberAdd→Form_Activate] Enter"));

    // The reply for an unknown number reveals the registration panel. The wide layout is as large
    // as the takeout window, so centring moves it by nothing and the corner stays at (200, 100).
    // The close mark in use changes from picTerminate[1] to picTerminate[0].
    f.CMD_Click(0);
    EXPECT_EQ(f.window()->geometry(), QRect(200, 100, 1024, 768));   // covers the takeout window exactly
    EXPECT_TRUE(f.frLayer[0]->isVisible());
    EXPECT_FALSE(f.shpVLine->isVisible());
    EXPECT_FALSE(f.picTerminate[1]->isVisible());
    EXPECT_TRUE(f.picTerminate[0]->isVisible());
}

TEST_F(MemberAdd, ALaterLoadStartsWithoutTheLastOpeningsRatesAndPastPoints)
{
    server.reply(kCheckPhone, Savings("150") + " 없습니당");
    frmMemberAdd& f = open();
    f.CMD_Click(0);
    ASSERT_EQ(f.PastSaving, "150");
    f.picTerminate_Click(0);
    f.m_Caller = "포장";
    // Load alone does not fetch the levels, so the cash rate must be empty here rather than left
    // at the last opening's 3. The caller is set before Load and has to survive the reset.
    f.Load();
    EXPECT_EQ(f.PastSaving, "");
    EXPECT_EQ(f.PerCash, "");
    EXPECT_EQ(f.m_Caller, "포장");
}

TEST_F(MemberAdd, LevelLoadFillsTheLevelBoxListAndTableAndTakesTheFirstLevelsRates)
{
    frmMemberAdd& f = open();
    // open() has already run the level load, so the request, its body and its log line can be
    // checked straight away.
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kLevels, kBody, "Timer1_Timer()", ThreeLevels()));
    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.Combo1->itemText(2), "VVIP");
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    ASSERT_EQ(f.List1->count(), 3);
    EXPECT_EQ(f.List1->item(1)->text(), "2");
    ASSERT_EQ(f.L1->rowCount(), 3);
    EXPECT_EQ(f.L1->cell(0, 0), "11");
    // The table adds the percent sign for display, while PerCash below keeps the bare number that
    // the preview calculates with.
    EXPECT_EQ(f.L1->cell(1, 3), "5%");
    EXPECT_EQ(f.L1->cell(2, 6), "5000");
    // The first column carries the record's num and has no width, so the staff don't see it but
    // code can still read it from the row.
    EXPECT_EQ(f.L1->columnWidthPx(0), 0);
    EXPECT_EQ(f.L1->columnHeading(5), "현/영");
    EXPECT_EQ(f.Label11->text(), "총 : 0P");
    EXPECT_EQ(f.PerCash, "3");
    EXPECT_EQ(f.PerCard, "2");
    EXPECT_EQ(f.PerCashCard, "2.5");
    EXPECT_FALSE(f.Timer1->isActive());   // once per opening

    // Combo1_Click takes the rates of the row now current: the second level has a cash rate of 5.
    f.Combo1->setCurrentIndex(1);
    f.Combo1_Click();
    EXPECT_EQ(f.PerCash, "5");
}

TEST_F(MemberAdd, LevelReplyWithoutLevelsLeavesEverythingEmpty)
{
    // Both replies arrive with a good status, so they count as a shop that has no levels and raise
    // no error box, unlike the failed requests in the next test.
    for (const QString& reply : {QString(), QStringLiteral("<html>오류</html>")}) {
        server.reply(kLevels, reply);
        frmMemberAdd& f = open();
        EXPECT_EQ(f.Combo1->count(), 0);
        EXPECT_EQ(f.L1->rowCount(), 0);
        EXPECT_EQ(f.PerCash, "");
        EXPECT_EQ(f.Label11->text(), "총 : 0P");
        // Without a rate the purchase earns 0 points; the preview must cope with an empty PerCash.
        f.Text5->setText("10000");
        EXPECT_EQ(f.Label9->text(), "적립예정 : 0P\n");
        EXPECT_TRUE(boxes.empty());   // an answer, if without levels
        f.picTerminate_Click(1);
    }
}

TEST_F(MemberAdd, LevelsWithoutAnAnswerSaySoOnce)
{
    // The short limits let the reply held back for 3000 ms run out of time.
    platform::ScopedHttpLimits limits(shortLimits());
    // Three of the four carry the complete level data, yet none of it may be used: an error
    // status, a broken transfer and a late reply all count as no answer.
    const fakeshop::Reply replies[] = {fakeshop::Reply::Close(), fakeshop::Reply(500, ThreeLevels()),
                                       fakeshop::Reply::Drop(ThreeLevels()), fakeshop::Reply(ThreeLevels()).after(3000)};
    for (const fakeshop::Reply& r : replies) {
        server.reply(kLevels, r);
        boxes.clear();
        frmMemberAdd& f = open();
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
        EXPECT_EQ(f.Combo1->count(), 0);
        EXPECT_EQ(f.L1->rowCount(), 0);
        EXPECT_EQ(f.PerCash, "");
        // A failed load is not repeated by the timer, so the message cannot come back by itself.
        EXPECT_FALSE(f.Timer1->isActive());
        f.picTerminate_Click(1);
    }
}

TEST_F(MemberAdd, TheTimerLoadsTheLevelsOnceByItself)
{
    // Opened by hand instead of through open(), which would call Timer1_Timer itself and hide
    // whether the timer does so.
    frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
    f.m_FirstActivated = true;
    f.m_Caller = QStringLiteral("포장");
    f.Load();
    // Started by the load (once the window shows, a slow machine may let it tick at once).
    EXPECT_TRUE(f.Timer1->isActive());
    f.Show();
    ASSERT_TRUE(testenv::Becomes([&] { return f.Combo1->count(); }, 3));
    // Once stopped, the timer has nothing left to send: no wait on the clock can tell more.
    EXPECT_FALSE(f.Timer1->isActive());
    // Gives a tick that is already queued the chance to send a second request before the count is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.count(kLevels), 1);
}

TEST_F(MemberAdd, ClosingDuringTheLevelRequestLeavesNoTraceOfItsReply)
{
    // The reply is held back until the window has been closed, so the order of the two events does
    // not depend on the machine's speed.
    const std::function<void()> release = holdLevels();
    frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
    // The timer may start the load while the window shows, or the call below does.
    whileRequested(kLevels, [&f, release] {
        f.picTerminate_Click(1);
        release();
    });
    open(QStringLiteral("01012345678"), false);
    // If the timer already ran the load during open(), the window is closed by now and must not be
    // asked to load again.
    if (f.isLoaded()) f.Timer1_Timer();
    EXPECT_FALSE(f.isLoaded());
    // Closing clears the control pointers, so a load that went on filling the boxes after its wait
    // would dereference null.
    EXPECT_EQ(f.Combo1, nullptr);
    EXPECT_EQ(f.PerCash, "");
    // The reply did arrive and was logged; what must not happen is that it reaches the closed
    // window.
    EXPECT_TRUE(logEntries("_XmlHttp").filter("Timer1_Timer() ... ResponseStr:").size() == 1);
}

// The staff check the phone number at once, while the levels are still on their way; the levels
// then fill the window around what the check showed.
TEST_F(MemberAdd, ThePhoneCheckRunsWhileTheLevelsLoad)
{
    const std::function<void()> release = holdLevels();
    server.reply(kCheckPhone, Savings("150") + " 없습니당");
    frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
    // The timer may start the load while the window shows, or the call below does.
    whileRequested(kLevels, [&f, release] {
        f.CMD_Click(0);
        release();
    });
    open(QStringLiteral("01012345678"), false);
    if (f.isLoaded()) f.Timer1_Timer();
    EXPECT_EQ(server.count(kCheckPhone), 1);
    EXPECT_EQ(server.count(kLevels), 1);
    // The check's reply came (and was shown) inside the levels' wait.
    const QStringList replies = logEntries("_XmlHttp").filter(" ... ResponseStr:");
    // The order of the log lines proves the nesting: the check was sent second but answered first.
    ASSERT_EQ(replies.size(), 2);
    EXPECT_TRUE(replies[0].startsWith("번호_조회() ... ResponseStr:"));
    EXPECT_TRUE(replies[1].startsWith("Timer1_Timer() ... ResponseStr:"));
    EXPECT_EQ(boxTexts(), QStringList{"뮤렌타계정이 존재하지않습니다. 가입해주세요."});
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.cash, "");   // no level chosen yet when the dialog opened
    EXPECT_TRUE(f.wide());
    ASSERT_EQ(f.Combo1->count(), 3);
    EXPECT_EQ(f.L1->rowCount(), 3);
    EXPECT_EQ(f.PerCash, "3");
    // The cash rate of 3 came from the levels and the 150 past points from the check: 10000 * 3% =
    // 300, plus 150 makes 450. Neither reply may wipe out what the other one set.
    f.Text5->setText("10000");
    EXPECT_EQ(f.Label12->text(), "과거 적립건과 함께 450P 가 적립예정.");
}

// A member is never created without its level: pressed while the levels are on their way,
// "회원 생성" says to wait and sends nothing; after a level load without an answer it says so and loads the levels
// again, sending nothing; once they show, the member is created with the level chosen.
TEST_F(MemberAdd, CreationWaitsForTheLevelsStillOnTheirWay)
{
    const std::function<void()> release = holdLevels();
    server.reply(kCheckPhone, "없습니당");
    server.reply(kCreate, "완료");
    frmMemberAdd& f = platform::Forms::get<frmMemberAdd>();
    // Everything in this block happens while the level request is still waiting for its reply.
    whileRequested(kLevels, [this, &f, release] {
        f.CMD_Click(0);
        // Name and birthday are filled in so that the missing levels are the one thing left to
        // stop the creation.
        f.txt고객명->setText("이름");
        f.txt생년월일->setText("20000101");
        // A Yes lies ready for the creation question. Should a press get as far as asking, the
        // creation would go through and the count below would show it.
        answers = {platform::vbYes};
        boxes.clear();
        // Each press says to wait, once, and sends nothing.
        const QString wait = QStringLiteral("회원등급을 불러오는 중입니다.\r\n잠시 후 다시 눌러주세요.");
        f.CMD_Click(2);
        EXPECT_EQ(boxTexts(), QStringList{wait});
        f.CMD_Click(2);
        EXPECT_EQ(boxTexts(), (QStringList{wait, wait}));
        EXPECT_EQ(server.count(kCreate), 0);
        release();
    });
    open(QStringLiteral("01012345678"), false);
    if (f.isLoaded()) f.Timer1_Timer();
    ASSERT_TRUE(f.wide());
    ASSERT_EQ(f.Combo1->count(), 3);
    // The two presses made during the wait are dropped, not carried out once the levels arrive.
    EXPECT_EQ(server.count(kCreate), 0);
    answers = {platform::vbYes};
    f.CMD_Click(2);
    ASSERT_EQ(server.count(kCreate), 1);
    // Nobody chose a level, so the first one, selected by the level load, is sent.
    EXPECT_EQ(server.last(kCreate).form["levelname"], "일반");
    EXPECT_EQ(server.last(kCreate).form["levelnum"], "1");
}

TEST_F(MemberAdd, CreationAfterLevelsWithoutAnAnswerSaysSoLoadsThemAgainAndSendsNothing)
{
    platform::ScopedHttpLimits limits(shortLimits());
    // One reply for the load at opening and one for the load that the creation button starts;
    // loadedAgain tells whether the second one brings the levels.
    struct Row {
        const char* name;
        fakeshop::Reply first;
        fakeshop::Reply again;
        bool loadedAgain;
    };
    const Row rows[] = {
        {"refused, then answered", fakeshop::Reply::Close(), ThreeLevels(), true},
        {"an error page, then answered", fakeshop::Reply(500, ThreeLevels()), ThreeLevels(), true},
        {"too late, then answered", fakeshop::Reply(ThreeLevels()).after(3000), ThreeLevels(), true},
        {"no answer twice", fakeshop::Reply(502, ThreeLevels()), fakeshop::Reply(502, ThreeLevels()), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        server.reply(kLevels, r.first);
        server.reply(kCreate, "완료");
        // revealed() includes the first, failing level load and then forgets its requests, so the
        // counts below start at zero.
        frmMemberAdd& f = revealed();
        ASSERT_EQ(f.Combo1->count(), 0);
        f.txt고객명->setText("이름");
        f.txt생년월일->setText("20000101");
        f.Text8->setPlainText("메모");
        // Set only now, after the failed opening, so that the button press gets the second reply.
        server.reply(kLevels, r.again);
        boxes.clear();
        answers = {platform::vbYes};
        f.CMD_Click(2);
        // Said once, whatever the second load gets; no question, nothing sent.
        EXPECT_EQ(boxTexts(), QStringList{"error! 재시도해주세요."});
        EXPECT_EQ(server.count(kCreate), 0);
        // One press starts one level load, even when that load fails as well.
        EXPECT_EQ(server.count(kLevels), 1);
        ASSERT_TRUE(f.isLoaded());
        // Loading the levels again must not clear what the staff have already typed.
        EXPECT_EQ(f.txt고객명->text(), "이름");
        EXPECT_EQ(f.Text8->toPlainText(), "메모");
        ASSERT_EQ(f.Combo1->count(), r.loadedAgain ? 3 : 0);
        if (r.loadedAgain) {
            EXPECT_EQ(f.L1->rowCount(), 3);
            EXPECT_EQ(f.PerCash, "3");
            boxes.clear();
            answers = {platform::vbYes};
            // With the levels in place the same button now asks and creates. The first press did
            // not leave a creation pending, so the count is one.
            f.CMD_Click(2);
            EXPECT_EQ(boxTexts(), (QStringList{"회원을 생성하시겠습니까?", "생성완료!"}));
            ASSERT_EQ(server.count(kCreate), 1);
            EXPECT_EQ(server.last(kCreate).form["levelnum"], "1");
            EXPECT_FALSE(f.isLoaded());
        } else {
            // Without levels the window stays open and has to be closed here, so that the next row
            // starts with a fresh opening.
            f.picTerminate_Click(0);
        }
        forget();
    }
}

TEST_F(MemberAdd, PreviewOfThisPurchaseAndThePastPoints)
{
    server.reply(kCheckPhone, Savings("150") + " 없습니당");
    frmMemberAdd& f = open();
    f.CMD_Click(0);
    EXPECT_EQ(f.Label12->text(), "과거 적립건과 함께 150P 가 적립예정.");
    // The first level's cash rate is 3, so 10000 earns 300, and the 150 past points bring the
    // second line to 450.
    f.Text5->setText("10000");
    EXPECT_EQ(f.Label9->text(), "적립예정 : 300P\n");
    EXPECT_EQ(f.Label12->text(), "과거 적립건과 함께 450P 가 적립예정.");

    f.PerCash = "2.5";
    // 999 * 2.5% is 24.975; the fraction is cut off, not rounded up to 25.
    f.Text5->setText("999");
    EXPECT_EQ(f.Label9->text(), "적립예정 : 24P\n");

    // The text is read as a number and written back, so an empty box becomes 0, a leading zero
    // disappears, and a number of 16 digits comes back with 15 significant ones in exponent form.
    f.Text5->setText("");
    EXPECT_EQ(f.Text5->text(), "0");
    f.Text5->setText("05");
    EXPECT_EQ(f.Text5->text(), "5");
    f.Text5->setText("1234567890123456");
    EXPECT_EQ(f.Text5->text(), "1.23456789012346E+15");
    // Past the range of a double: the box and both lines stay.
    const QString before9 = f.Label9->text(), before12 = f.Label12->text();
    f.Text5->setText("1E+1555");
    EXPECT_EQ(f.Text5->text(), "1E+1555");
    EXPECT_EQ(f.Label9->text(), before9);
    EXPECT_EQ(f.Label12->text(), before12);
}

TEST_F(MemberAdd, DigitBoxesDropEverythingButDigitsAndBackspace)
{
    frmMemberAdd& f = open(QString());
    // Some of these boxes sit on panels that are hidden in the narrow layout, and a hidden box
    // cannot take the keyboard focus.
    f.frLayer[0]->show();
    f.frLayer[11]->show();
    for (QLineEdit* box : {f.txt번호, f.txt생년월일, f.txt인증번호, f.Text5}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus();
        // The amount box starts with 0 because it rewrites an empty text to that. Typing 1 then
        // gives 01, which becomes 1, so after the 2 it holds 12 like the others.
        box->setText(box == f.Text5 ? "0" : "");
        QTest::keyClicks(box, "1a-.2");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), box == f.Text5 ? "12" : "12");
        // Backspace has to pass the filter, or a wrong digit could not be taken back.
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "1");
    }
}

TEST_F(MemberAdd, PhoneCheckSendsTheNumberAsTypedAndHandsItOnWithoutDashes)
{
    server.reply(kCheckPhone, "없습니당");
    // The dashes go to the server as typed but are missing from the number the dialog receives, so
    // the two forms must not be mixed up.
    frmMemberAdd& f = open("010-1234-5678");
    forget();
    f.CMD_Click(0);
    ASSERT_NO_FATAL_FAILURE(
        expectSentOnceAndLogged(kCheckPhone, kBody + "&phonet=010-1234-5678", "번호_조회()", "없습니당"));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.phone, "01012345678");
    EXPECT_EQ(dialog.cash, "3");      // the first level's rates
    EXPECT_EQ(dialog.card, "2");
    EXPECT_EQ(dialog.cashcard, "2.5");
    // The reply carries no points total, and the dialog is handed 0 rather than an empty text.
    EXPECT_EQ(dialog.past, "0");
    EXPECT_TRUE(dialog.folded);
}

TEST_F(MemberAdd, PhoneCheckOutcomes)
{
    // A large answer without a known marker; it has to be searched to its end and then takes the
    // same path as a short unknown one.
    const QString big = QString(5 * 1024 * 1024, QLatin1Char('x'));
    struct Row {
        const char* name;
        fakeshop::Reply reply;
        QStringList messages;
        bool dialogShown, stillOpen, wide;
        QString name_, birthday;
        bool nameLocked, birthdayLocked, sexLocked, male;
    };
    const QString accountText = QStringLiteral("뮤렌타계정은 존재하지만, 매장에 가입되어있지않습니다.\n매장가입을 진행합니다.");
    // The marker for a member of this shop wins over the one for no account. An answer with
    // neither marker is taken as an account that has not joined, even if it is garbage, while an
    // empty reply or an error status counts as no answer and leaves the window narrow.
    const Row rows[] = {
        {"in shop", Savings() + "매장있음", {"뮤렌타계정이 이미 매장에 가입되어있습니다!"}, false, false, false, "", "", false, false, false, true},
        {"both markers", "매장있음 없습니당", {"뮤렌타계정이 이미 매장에 가입되어있습니다!"}, false, false, false, "", "", false, false, false, true},
        {"no account", "없습니당", {"뮤렌타계정이 존재하지않습니다. 가입해주세요."}, true, true, true, "", "", false, false, false, true},
        {"account", Account(), {accountText}, true, true, true, "김하나", "19900101", true, true, true, false},
        {"account without sex", Account({{"sex", "-"}}), {accountText}, true, true, true, "김하나", "19900101", true, true, false, true},
        {"account without name", Account({{"name", "-"}, {"sex", "남성"}}), {accountText}, true, true, true, "", "19900101", false, true, true, true},
        {"no answer", "", {"error! 재시도해주세요."}, false, true, false, "", "", false, false, false, true},
        {"garbage", "<html>502</html>", {accountText}, true, true, true, "", "", false, false, false, true},
        {"error page", fakeshop::Reply(502, "<html>502</html>"), {"error! 재시도해주세요."}, false, true, false, "", "", false, false, false, true},
        {"5 MB", big, {accountText}, true, true, true, "", "", false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        server.reply(kCheckPhone, r.reply);
        // The handler counts on from the last row, so the record is emptied before each opening.
        dialog = {};
        frmMemberAdd& f = open();
        boxes.clear();
        f.CMD_Click(0);
        EXPECT_EQ(boxTexts(), r.messages);
        EXPECT_EQ(dialog.shown, r.dialogShown ? 1 : 0);
        ASSERT_EQ(f.isLoaded(), r.stillOpen);
        // A number already registered in the shop closes the window, which leaves no controls to
        // look at.
        if (!r.stillOpen) continue;
        EXPECT_EQ(f.wide(), r.wide);
        EXPECT_EQ(f.frLayer[0]->isVisibleTo(f.window()), r.wide);
        // Once a check has been answered, the phone row is locked, so the number sent later with
        // the creation is the one that was checked. With no answer it stays open for another try.
        EXPECT_EQ(f.CMD[0]->enabledFlag(), !r.wide);   // enabled again only after no answer
        EXPECT_EQ(f.txt번호->isEnabled(), !r.wide);
        EXPECT_EQ(f.txt고객명->text(), r.name_);
        EXPECT_EQ(f.txt생년월일->text(), r.birthday);
        // A field is locked only when the account supplied it. If the name is missing, its box
        // stays empty and editable while birthday and sex are locked; if the sex is missing, the
        // default choice stays and can be changed.
        EXPECT_EQ(!f.txt고객명->isEnabled(), r.nameLocked);
        EXPECT_EQ(!f.txt생년월일->isEnabled(), r.birthdayLocked);
        EXPECT_EQ(!f.Option1->isEnabled(), r.sexLocked);
        EXPECT_EQ(f.Option1->isChecked(), r.male);
        EXPECT_EQ(f.Option2->isChecked(), !r.male);
        EXPECT_TRUE(f.Option3->isChecked());   // the calendar is not the phone check's
        f.picTerminate_Click(0);
    }
}

TEST_F(MemberAdd, PhoneCheckFillsPastSavingsTotalAndPreview)
{
    // The served total of 300 differs on purpose from the two rows' sum of 100 + 50, which shows
    // that the label and the preview use the server's total and do not add up the rows.
    server.reply(kCheckPhone, Savings("300") + " 없습니당");
    frmMemberAdd& f = open();
    f.CMD_Click(0);
    ASSERT_EQ(f.L2->rowCount(), 2);
    EXPECT_EQ(f.L2->cell(0, 0), "2026-11-02");
    EXPECT_EQ(f.L2->cell(1, 1), "50");
    EXPECT_EQ(f.Label11->text(), "총 : 300P");
    EXPECT_EQ(f.Label12->text(), "과거 적립건과 함께 300P 가 적립예정.");
    EXPECT_EQ(dialog.past, "300");

    // A disabled phone row writes its line and runs nothing.
    forget();
    // The handler is called directly, as if the click had got through, so it has to test the
    // disabled state itself.
    f.CMD_Click(0);
    EXPECT_EQ(server.count(kCheckPhone), 0);
    EXPECT_TRUE(logEntries().contains("frmMemberAdd→CMD_Click Disabled ... Quit"));

    f.picTerminate_Click(0);
    // An empty total is shown as it came, which leaves the label without a number, but PastSaving
    // becomes 0 so that the preview can still add to it.
    server.reply(kCheckPhone, "pointz[]pointz 없습니당");
    frmMemberAdd& g = open();
    g.CMD_Click(0);
    EXPECT_EQ(g.Label11->text(), "총 : P");
    EXPECT_EQ(g.PastSaving, "0");
    EXPECT_EQ(g.Label12->text(), "과거 적립건과 함께 0P 가 적립예정.");
}

TEST_F(MemberAdd, EmptyPhoneBoxAsksForTheNumberAndSendsNothing)
{
    frmMemberAdd& f = open(QString());
    forget();
    f.CMD_Click(0);
    EXPECT_EQ(boxTexts(), QStringList{"번호를 정확하게 입력해주세요."});
    EXPECT_EQ(server.count(kCheckPhone), 0);
    // After the refusal the row stays usable, so the staff can type the number and press again.
    EXPECT_TRUE(f.CMD[0]->enabledFlag());
    EXPECT_TRUE(f.txt번호->isEnabled());
}

TEST_F(MemberAdd, TheUnusedSecondCheckAlsoFillsTheCalendar)
{
    server.reply(kCheckPhone, Account());
    frmMemberAdd& f = open();
    forget();
    // Sends the same request as the phone check and also reads the calendar from the reply: the
    // account's 음력 ticks Option4, where the phone check leaves Option3 ticked. The choice is not
    // locked.
    f.Load_회원정보();
    EXPECT_EQ(server.count(kCheckPhone), 1);
    EXPECT_EQ(logEntries("_XmlHttp").filter("Load_회원정보() ... ResponseStr:").size(), 1);
    EXPECT_TRUE(f.Option4->isChecked());
    EXPECT_TRUE(f.Option4->isEnabled());
}

TEST_F(MemberAdd, SendCodeStates)
{
    // Replies are served one per request and answers are given one per box, in order. The row with
    // two presses therefore needs vbOK for the error box that comes between its questions.
    struct Row {
        const char* name;
        std::vector<fakeshop::Reply> replies;
        std::deque<int> answers;
        QStringList messages;
        int resends;
        bool sendShown, codeRowShown, createEnabled;
    };
    const QString ask = QStringLiteral("인증번호를 전송하시겠습니까?");
    const QString again = QStringLiteral("이미 전송내역이 있습니다. 재전송하시겠습니까?");
    // The send button disappears only after a fresh success; with an earlier code on record it
    // stays, whether or not a resend is wanted. If a reply holds both markers, the earlier code
    // wins. A send without an answer blocks the creation until a later send is answered, while
    // answering No changes nothing.
    const Row rows[] = {
        {"sent", {"성공"}, {platform::vbYes}, {ask}, 0, false, true, true},
        {"sent before, resend", {"있음"}, {platform::vbYes, platform::vbYes}, {ask, again}, 1, true, true, true},
        {"sent before, no resend", {"있음"}, {platform::vbYes, platform::vbNo}, {ask, again}, 0, true, true, true},
        {"both markers", {"있음 성공"}, {platform::vbYes, platform::vbNo}, {ask, again}, 0, true, true, true},
        {"no answer", {""}, {platform::vbYes}, {ask, "error! 재시도해주세요"}, 0, true, false, false},
        {"an error page with both markers", {fakeshop::Reply(500, "<html>있음 성공</html>")}, {platform::vbYes},
         {ask, "error! 재시도해주세요"}, 0, true, false, false},
        {"no answer, then sent before", {"", "있음"}, {platform::vbYes, platform::vbOK, platform::vbYes, platform::vbNo},
         {ask, "error! 재시도해주세요", ask, again}, 0, true, true, true},
        {"not asked", {"성공"}, {platform::vbNo}, {ask}, 0, true, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        server.queue(kSendCode, r.replies);
        server.reply(kResendCode, "성공");
        frmMemberAdd& f = revealed();
        answers = r.answers;
        // One press for each prepared reply.
        for (size_t i = 0; i < r.replies.size(); ++i) f.CMD_Click(1);
        if (r.answers.front() == platform::vbNo) {
            EXPECT_EQ(server.count(kSendCode), 0);
        }
        EXPECT_EQ(boxTexts(), r.messages);
        EXPECT_EQ(server.count(kResendCode), r.resends);
        EXPECT_EQ(f.CMD[1]->isVisibleTo(f.window()), r.sendShown);
        EXPECT_EQ(f.frLayer[11]->isVisibleTo(f.window()), r.codeRowShown);
        EXPECT_EQ(f.CMD[2]->enabledFlag(), r.createEnabled);
        f.picTerminate_Click(0);
    }
}

TEST_F(MemberAdd, SendAndResendBodiesAndLogLines)
{
    server.reply(kSendCode, "있음");
    server.reply(kResendCode, "성공");
    frmMemberAdd& f = revealed();
    answers = {platform::vbYes, platform::vbYes};
    f.CMD_Click(1);
    const QString body = kBody + "&checks=관리회원추가&phonet=01012345678";
    // First send and resend carry the same body to different addresses; in the log they are told
    // apart by the number in brackets.
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kSendCode, body, "인증번호_전송(1)", "있음"));
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kResendCode, body, "인증번호_전송(2)", "성공"));
}

TEST_F(MemberAdd, ASecondPressDuringASlowSendIsIgnored)
{
    server.reply(kSendCode, fakeshop::Reply("성공").after(150));
    frmMemberAdd& f = revealed();
    answers = {platform::vbYes, platform::vbYes};
    // The second press comes while the first one waits for its reply. It must be dropped before
    // the question, which is why one question is expected although two Yes answers lie ready.
    whileRequested(kSendCode, [&f] { f.CMD_Click(1); });
    f.CMD_Click(1);
    EXPECT_EQ(server.count(kSendCode), 1);
    EXPECT_EQ(boxTexts(), QStringList{"인증번호를 전송하시겠습니까?"});
}

TEST_F(MemberAdd, CreationSendsEveryDetailInOrder)
{
    server.reply(kCreate, "완료");
    frmMemberAdd& f = revealed();
    // The ampersand has to travel as %26, or it would end the name field and begin a new one. The
    // server side gets the original character back.
    f.txt고객명->setText("김하나 & 둘");
    f.txt생년월일->setText("19900101");
    f.Option2->setChecked(true);
    f.Option4->setChecked(true);
    f.Combo1->setCurrentIndex(1);
    f.Combo1_Click();
    f.Check5->setChecked(true);
    f.Check2->setChecked(true);
    f.Check4->setChecked(true);
    // The third state must be sent as N, so the boxes have to be compared with fully ticked and
    // not merely with unticked.
    f.Check1->setCheckState(Qt::PartiallyChecked);   // greyed is not ticked
    f.Check6->setCheckState(Qt::PartiallyChecked);
    // The line break is replaced by the marker !줄바꿈!, which keeps the memo on one line in the
    // body.
    f.Text8->setPlainText("첫째 줄\n둘째 줄");
    f.txt인증번호->setText("123456");
    f.Text5->setText("15000");
    answers = {platform::vbYes};
    f.CMD_Click(2);
    // Check5 gives levelfrozen=Y, Check2 and Check4 give the Y of snsf and snse, and the greyed
    // Check1 and Check6 give the N of snsi and pointcheck. The order of the fields is compared
    // too.
    const QString body = kBody +
                         "&name=김하나 %26 둘&birthday=19900101&sex=여성&levelname=VIP&levelnum=2&levelfrozen=Y"
                         "&snst= snsi[N]snsi snsf[Y]snsf snsb[N]snsb snse[Y]snse&birthcheck=음력&confirm=123456"
                         "&totalPrice=15000&pointcheck=N&paytype=현금&memot=첫째 줄!줄바꿈!둘째 줄&phonet=01012345678";
    ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kCreate, body, "회원_생성()", "완료"));
    EXPECT_EQ(server.last(kCreate).form["name"], "김하나 & 둘");
    EXPECT_EQ(boxTexts(), (QStringList{"회원을 생성하시겠습니까?", "생성완료!"}));
    // A successful creation closes the window by itself.
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(MemberAdd, CreationWithoutLevelsSendsEveryParameterEmpty)
{
    // An empty but answered level reply means a shop without levels, so the creation goes ahead. A
    // level request without an answer would hold it back and load again.
    server.reply(kLevels, "");
    server.reply(kCreate, "완료");
    server.reply(kCheckPhone, "없습니당");
    frmMemberAdd& f = open();
    f.CMD_Click(0);
    forget();
    f.txt고객명->setText("이름");
    f.txt생년월일->setText("20000101");
    answers = {platform::vbYes};
    f.CMD_Click(2);
    const fakeshop::Request r = server.last(kCreate);
    ASSERT_TRUE(r.valid());
    QStringList names;
    for (const auto& [n, v] : r.fields) names << n;
    // The level fields are still sent, with empty values; leaving them out would change the list
    // of names the server receives.
    EXPECT_EQ(names, (QStringList{"ID", "PassWord", "name", "birthday", "sex", "levelname", "levelnum", "levelfrozen",
                                  "snst", "birthcheck", "confirm", "totalPrice", "pointcheck", "paytype", "memot", "phonet"}));
    EXPECT_EQ(r.form["levelname"], "");
    EXPECT_EQ(r.form["levelnum"], "");
}

TEST_F(MemberAdd, CreationOutcomes)
{
    // A wait no loopback reply reaches however busy the machine; a late reply is waited out on a
    // short one.
    platform::HttpLimits longWait = shortLimits();
    longWait.waitMs = 30000;
    const platform::HttpLimits shortWait = shortLimits();
    const QString unknown = QStringLiteral("결과를 확인할 수 없습니다.\r\n회원 검색(F3)으로 회원을 확인해주세요.");
    struct Row {
        const char* name;
        const char* amount;   // "바로적립": "0" carries no saving
        fakeshop::Reply reply;
        QString message;
        bool stillOpen;
        bool late = false;   // waited for on the short limit
    };
    // Only a complete reply with a good status is searched for the three known words. The error
    // pages and cut-off replies contain such words and still count as no answer. Without a saving
    // that is a plain error which may be tried again; with 15000 it becomes the unknown result.
    const Row rows[] = {
        {"wrong code", "0", "문자열틀림", "인증번호를 확인해주세요.", true},
        {"exists", "0", "있음", "이미 계정이 존재합니다.", false},
        {"created", "0", "완료", "생성완료!", false},
        {"no answer", "0", "", "error! 재시도해주세요.", true},
        {"an error page", "0", fakeshop::Reply(500, "<html>요청을 완료할 수 없습니다 문자열틀림 있음</html>"),
         "error! 재시도해주세요.", true},
        {"truncated", "0", fakeshop::Reply::Drop("완료 완료 완료"), "error! 재시도해주세요.", true},
        {"too late", "0", fakeshop::Reply("완료").after(3000), "error! 재시도해주세요.", true, true},
        {"none of the words", "0", "처리중", "error! 재시도해주세요.", true},
        {"just in time", "0", fakeshop::Reply("완료").after(150), "생성완료!", false},
        // With a saving the member and its points may have been booked: the result is unknown.
        {"saving: wrong code", "15000", "문자열틀림", "인증번호를 확인해주세요.", true},
        {"saving: created", "15000", "완료", "생성완료!", false},
        {"saving: no answer", "15000", "", unknown, true},
        {"saving: an error page", "15000", fakeshop::Reply(500, "<html>완료 있음</html>"), unknown, true},
        {"saving: truncated", "15000", fakeshop::Reply::Drop("완료 완료 완료"), unknown, true},
        {"saving: too late", "15000", fakeshop::Reply("완료").after(3000), unknown, true, true},
        {"saving: none of the words", "15000", "처리중", unknown, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set for each row, so that a busy machine cannot turn the other rows into timeouts while
        // the late ones don't take half a minute.
        platform::ScopedHttpLimits limits(r.late ? shortWait : longWait);
        server.reply(kCreate, r.reply);
        frmMemberAdd& f = revealed();
        f.txt고객명->setText("이름");
        f.txt생년월일->setText("20000101");
        f.Text8->setPlainText("메모");
        f.Text5->setText(r.amount);
        answers = {platform::vbYes};
        f.CMD_Click(2);
        EXPECT_EQ(boxTexts(), (QStringList{"회원을 생성하시겠습니까?", r.message}));
        EXPECT_EQ(server.count(kCreate), 1);
        ASSERT_EQ(f.isLoaded(), r.stillOpen);
        if (!r.stillOpen) continue;
        // A creation that did not succeed leaves the typed details in place, so the staff can
        // correct them or look the member up.
        EXPECT_EQ(f.txt고객명->text(), "이름");
        EXPECT_EQ(f.Text8->toPlainText(), "메모");
        EXPECT_EQ(f.Text5->text(), r.amount);
        // Pressed again: a known failure asks again; an unknown result creates nothing more from
        // this opening, not even once a code is sent.
        const bool unknownResult = r.message == unknown;
        EXPECT_EQ(f.creationUnknown(), unknownResult);
        EXPECT_EQ(f.CMD[2]->enabledFlag(), !unknownResult);
        if (unknownResult) {
            forget();
            server.reply(kCreate, "완료");
            server.reply(kSendCode, "성공");
            answers = {platform::vbYes, platform::vbYes, platform::vbYes};
            // A sent code normally enables the creation button. After an unknown result it must
            // not, since a second creation could book the points twice.
            f.CMD_Click(1);
            f.CMD_Click(2);
            ASSERT_TRUE(f.isLoaded());
            // Called past the disabled button, to show that the method itself refuses as well.
            f.회원_생성();
            EXPECT_EQ(server.count(kCreate), 0);
            ASSERT_TRUE(f.isLoaded());
            EXPECT_FALSE(f.CMD[2]->enabledFlag());
            // The one box is the question about sending the code; neither the button press nor the
            // direct call asked anything.
            EXPECT_EQ(boxTexts(), QStringList{"인증번호를 전송하시겠습니까?"});
            // A new opening creates again.
            f.picTerminate_Click(0);
            // The block belongs to one opening and is lifted when the window is closed and opened
            // again.
            frmMemberAdd& g = revealed();
            EXPECT_FALSE(g.creationUnknown());
            EXPECT_TRUE(g.CMD[2]->enabledFlag());
        }
        // The row may have opened the window a second time, so it is looked up again instead of
        // being closed through f.
        platform::Forms::get<frmMemberAdd>().picTerminate_Click(0);
        forget();
    }
}

TEST_F(MemberAdd, EveryCloseWaitsForTheMemberCreationAndItsResultIsSaid)
{
    // A creation with a saving books money: a close while it waits is ignored, so its result is
    // always said (here the window's own end then closes it).
    const struct {
        const char* name;
        std::function<void(frmMemberAdd&)> close;
    } closes[] = {
        {"its close mark", [](frmMemberAdd& f) { f.picTerminate_Click(0); }},
        {"Alt+F4", [](frmMemberAdd& f) { testenv::WindowSystemClose(f.window()); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // The delay keeps the request open long enough for the close to fall into its wait.
        server.reply(kCreate, fakeshop::Reply("완료").after(150));
        frmMemberAdd& f = revealed();
        f.txt고객명->setText("이름");
        f.txt생년월일->setText("20000101");
        f.Text5->setText("15000");
        bool closed = false;
        whileRequested(kCreate, [&] {
            // The window must still be loaded right after the attempt, with the creation
            // unfinished.
            c.close(f);
            closed = true;
            EXPECT_TRUE(f.isLoaded());
        });
        answers = {platform::vbYes};
        f.CMD_Click(2);
        // Without this check the test would also pass if the request had finished before the close
        // was tried.
        EXPECT_TRUE(closed);
        EXPECT_EQ(server.count(kCreate), 1);
        EXPECT_EQ(boxTexts(), (QStringList{"회원을 생성하시겠습니까?", "생성완료!"}));
        // The close ignored during the wait is not needed afterwards: the success message is
        // followed by the creation's own closing of the window.
        EXPECT_FALSE(f.isLoaded());
        forget();
    }
}

TEST_F(MemberAdd, CreationRefusesAnEmptyNameOrBirthdayAndANo)
{
    frmMemberAdd& f = revealed();
    f.txt고객명->setText("이름");
    // The birthday is still empty, so the refusal comes before the question, and no answer has to
    // be prepared for it.
    f.CMD_Click(2);
    EXPECT_EQ(boxTexts(), QStringList{"고객명, 생년월일은 빈칸 일 수 없습니다."});
    f.txt생년월일->setText("20000101");
    // With both fields filled the question does appear; a No sends nothing and leaves the window
    // open.
    answers = {platform::vbNo};
    f.CMD_Click(2);
    EXPECT_EQ(server.count(kCreate), 0);
    EXPECT_TRUE(f.isLoaded());
}
