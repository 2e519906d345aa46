// The takeout order window's state buttons, its close setting, and what the frame does around them:
// no answer, re-entry, the close label during a request.
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmTOLoading.h"
#include "core/lib_INI.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/ClickLabel.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace detailtest;

namespace {
const QString kState = QStringLiteral("/Admin/TOstatechangeYN.php");
const QString kLoad = QStringLiteral("/Admin/TOstateload.php");
} // namespace

// Serves one takeout order and opens the window on it. The request counts in the tests begin after
// the opening load, so a count of one load means that the window loaded the order again after a
// change.
class TakeoutActions : public ServedDetailTest {
protected:
    frmTOLoading& opened(const QString& YN, int number = 501)
    {
        // Both replies must be in place before the window opens, since opening it already requests
        // the order.
        server.reply(kLoad, TakeoutReply(YN));
        server.reply(kState, "성공");
        return openLoaded<frmTOLoading>(number);
    }
    void setClose(const QString& value)
    {
        // The window reads this setting as it loads, so a test has to call this before it opens
        // the window.
        lib_INI::WriteINI("Set", "AutoCancelTO", value, path("Quenal.cfg"));
    }
};

TEST_F(TakeoutActions, EachButtonSendsItsStateWithItsAnswerAndLogsUnderItsName)
{
    struct Row {
        const char* YN;
        void (frmTOLoading::*click)();
        const char* YNt;
        const char* reason;
        const char* logName;
    };
    // The first column is the state the order is in when the button is pressed. Cancel is the one
    // button here that sends the text of Text3; the others send Text2.
    const Row rows[] = {
        {"대기", &frmTOLoading::Command4_Click, "Y", "수락 답변", "포장수락"},
        {"대기", &frmTOLoading::Command3_Click, "N", "수락 답변", "포장거절"},
        {"접수", &frmTOLoading::Command2_Click, "PU", "수락 답변", "포장픽업"},
        {"접수", &frmTOLoading::Command9_Click, "H", "수락 답변", "포장 픽업"},
        {"접수", &frmTOLoading::Command6_Click, "X", "취소 답변", "포장취소"},
        {"취소", &frmTOLoading::Command7_Click, "SB", "수락 답변", "대기상태"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.logName);
        frmTOLoading& f = opened(QString::fromUtf8(r.YN), 812);
        // Different texts in the two boxes let the request show which box the button read.
        f.Text2->setText("수락 답변");
        f.Text3->setText("취소 답변");
        answers = {platform::vbYes};
        (f.*r.click)();
        const QString body = QStringLiteral("ID=shop&PassWord=pw1234&YNt=%1&reason=%2&zzimnum=812")
                                 .arg(QString::fromUtf8(r.YNt), QString::fromUtf8(r.reason));
        // A fatal failure inside the helper would leave only the helper; the wrapper ends the test
        // as well. For the first row the log name is "포장수락()".
        ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kState, body, QString::fromUtf8(r.logName) + "()"));
        // The close setting is 0: the order is loaded again.
        EXPECT_EQ(server.count(kLoad), 1);
        EXPECT_TRUE(f.isLoaded());
        f.Unload();
    }
}

TEST_F(TakeoutActions, AnswersWithAmpersandAndPercentArriveWhole)
{
    frmTOLoading& f = opened("대기");
    // In a form body "&" separates fields and "%" starts an escape. Sent unencoded, the reason
    // would end before the "&".
    f.Text2->setText("10% 할인 & 감사");
    f.Command4_Click();
    EXPECT_EQ(server.last(kState).form.value("reason"), "10% 할인 & 감사");
    EXPECT_EQ(server.last(kState).form.value("zzimnum"), "501");
}

TEST_F(TakeoutActions, CancelNeedsItsAnswerAndSendsNoShowWhenTicked)
{
    frmTOLoading& f = opened("접수");
    // The missing answer is refused with the no-show box ticked or not, and nothing is sent in
    // either case.
    for (bool noshow : {false, true}) {
        f.Check1->setChecked(noshow);
        f.Text3->clear();
        f.Command6_Click();
        EXPECT_EQ(boxTexts(), QStringList({"취소답변을 작성후 클릭해주세요."}));
        EXPECT_EQ(server.count(kState), 0);
        boxes.clear();
    }
    f.Text3->setText(" ");   // blanks count as written
    f.Command6_Click();
    // Check1 is still ticked from the last pass of the loop, so the state sent is "noshow" in
    // place of the "X" of an ordinary cancel.
    EXPECT_EQ(server.last(kState).form.value("YNt"), "noshow");
    EXPECT_EQ(server.last(kState).form.value("reason"), " ");
}

TEST_F(TakeoutActions, BackToWaitingAsksAndAlwaysReloads)
{
    // With the setting at 1 another state button would close the window. This one must reload all
    // the same.
    setClose("1");
    frmTOLoading& f = opened("취소");
    answers = {platform::vbNo};
    f.Command7_Click();
    ASSERT_EQ(boxTexts(), QStringList({"주문건을 대기처리 하시겠습니까?"}));
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(server.count(kState), 0);
    answers = {platform::vbYes};
    f.Command7_Click();
    EXPECT_EQ(server.count(kState), 1);
    EXPECT_EQ(server.count(kLoad), 1);
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(TakeoutActions, OnlyTheWholeNumberOneCloses)
{
    // Both boxes show the stored value; a 2 is their third, grey state, which does not close.
    struct Row { const char* stored; bool closes; bool logsError; Qt::CheckState shown; };
    // Only "1" closes. Text such as "abc" logs a type mismatch and then counts as unticked, while
    // an empty or missing value does so without an error.
    const Row rows[] = {{"1", true, false, Qt::Checked},          {"0", false, false, Qt::Unchecked},
                        {"", false, false, Qt::Unchecked},        {"2", false, false, Qt::PartiallyChecked},
                        {"abc", false, true, Qt::Unchecked},      {nullptr, false, false, Qt::Unchecked}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "(missing)");
        // Removing the file is what makes the last row a missing setting, and it keeps one row's
        // value from reaching the next. The log is removed too, so a mismatch found there belongs
        // to this row.
        QFile::remove(path("Quenal.cfg"));
        if (r.stored) setClose(QString::fromUtf8(r.stored));
        QFile::remove(lib_misc::LogFilePath(QString()));
        server.reply(kLoad, TakeoutReply("대기"));
        server.reply(kState, "성공");
        frmTOLoading& f = open<frmTOLoading>(501);
        EXPECT_EQ(testenv::ReadLog().contains("e)frmTOLoading->Form_Load[Erl:=8, Eno:=13]\r\n   Type mismatch"),
                  r.logsError);
        // Drops the opening load from the counts, so that below 0 loads means closed and 1 means
        // reloaded. The log has been read by then.
        forget();
        EXPECT_EQ(f.Check2->checkState(), r.shown);
        EXPECT_EQ(f.Check3->checkState(), r.shown);
        f.Command4_Click();
        EXPECT_EQ(server.count(kState), 1);
        EXPECT_EQ(f.isLoaded(), !r.closes);
        EXPECT_EQ(server.count(kLoad), r.closes ? 0 : 1);
        f.Unload();
    }
}

TEST_F(TakeoutActions, TheTwoBoxesMirrorStoreAndCountAtTheNextChange)
{
    frmTOLoading& f = opened("대기");
    // One click has three effects at once: the other box follows, the member changes and the file
    // is written.
    f.Check2->click();
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_EQ(f.m_AutoCancelTO, 1);
    EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelTO", path("Quenal.cfg")), "1");
    // The click counts without opening the window again: this change already closes it.
    f.Command4_Click();
    EXPECT_FALSE(f.isLoaded());

    frmTOLoading& g = opened("접수");
    EXPECT_TRUE(g.Check2->isChecked());
    // The second window took its ticks from the file. Clicking the other box this time shows that
    // the mirroring works in both directions.
    g.Check3->click();
    EXPECT_FALSE(g.Check2->isChecked());
    EXPECT_EQ(g.m_AutoCancelTO, 0);
    EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelTO", path("Quenal.cfg")), "0");
}

TEST_F(TakeoutActions, AGreyBoxStaysGreyUntilAClickTicksBothAndTheGreyIsNeverReachedAgain)
{
    setClose("2");
    frmTOLoading& f = opened("대기");
    ASSERT_EQ(f.m_AutoCancelTO, 2);
    // A change reloads; the grey stays on both boxes and in the file.
    f.Command4_Click();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Check2->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(f.Check3->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelTO", path("Quenal.cfg")), "2");

    // A QCheckBox reacts to clicks on its indicator or label, so the click is aimed near the left
    // edge at half height; the centre of a wide box may lie beyond its label.
    QTest::mouseClick(f.Check2, Qt::LeftButton, {}, QPoint(8, f.Check2->height() / 2));
    EXPECT_EQ(f.Check2->checkState(), Qt::Checked);
    EXPECT_EQ(f.Check3->checkState(), Qt::Checked);
    EXPECT_EQ(f.m_AutoCancelTO, 1);
    EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelTO", path("Quenal.cfg")), "1");
    // Two more clicks go off and on again, never through the grey.
    for (Qt::CheckState expected : {Qt::Unchecked, Qt::Checked}) {
        // In a three-state QCheckBox the click after unticked would give the grey. Here it must
        // give ticked, so a stored 2 cannot come back by clicking.
        QTest::mouseClick(f.Check2, Qt::LeftButton, {}, QPoint(8, f.Check2->height() / 2));
        EXPECT_EQ(f.Check2->checkState(), expected);
        EXPECT_EQ(f.Check3->checkState(), expected);
        EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelTO", path("Quenal.cfg")), expected == Qt::Checked ? "1" : "0");
    }
    f.Command4_Click();
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(TakeoutActions, AnAnsweredRefusalStillClosesOrReloadsAndAnErrorPageIsNoAnswer)
{
    frmTOLoading& f = opened("대기");
    // A refusal is still an answer: no message appears, and the window reloads just as after a
    // success.
    server.queue(kState, {fakeshop::Reply("실패")});
    f.Command4_Click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(server.count(kLoad), 1);
    f.Unload();

    // Closing by the setting: the refusal closes; an error page says so and keeps the window.
    setClose("1");
    frmTOLoading& g = opened("대기");
    // The page contains the words of a good answer on purpose. The status 500 must decide, not the
    // text found in the body.
    server.queue(kState, {fakeshop::Reply(500, "<h1>Internal Server Error</h1> 완료 성공 있음")});
    g.Command4_Click();
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    ASSERT_TRUE(g.isLoaded());
    server.queue(kState, {fakeshop::Reply("실패")});
    g.Command4_Click();
    EXPECT_FALSE(g.isLoaded());
}

TEST_F(TakeoutActions, NoAnswerSaysSoOnceKeepsTheWindowOpenAndReloads)
{
    // The short limits let the hanging reply fail quickly, and they end with this object at the
    // end of the test.
    platform::ScopedHttpLimits limits(shortLimits());
    setClose("1");
    // A closed connection, silence, and an answer cut off part way. The last already contains the
    // success word and must still count as no answer.
    const std::vector<fakeshop::Reply> faults = {fakeshop::Reply::Close(), fakeshop::Reply::Hang(),
                                                 fakeshop::Reply::Drop("성공 성공 성공 성공")};
    for (const fakeshop::Reply& fault : faults) {
        frmTOLoading& f = opened("대기");
        server.queue(kState, {fault});
        f.Command4_Click();
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
        ASSERT_TRUE(f.isLoaded());
        // Although the setting is 1, the window stays and loads the order, so staff see the state
        // the shop really has.
        EXPECT_EQ(server.count(kLoad), 1);
        EXPECT_FALSE(f.picWait->isVisible());
        f.Unload();
    }
    // The reload also without an answer: still one message for the click.
    frmTOLoading& f = opened("대기");
    server.queue(kState, {fakeshop::Reply::Close()});
    server.queue(kLoad, {fakeshop::Reply::Close()});
    f.Command4_Click();
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    // This panel is shown once a waiting order has loaded. After a reload without an answer it is
    // hidden.
    EXPECT_TRUE(f.frLayer[10]->isHidden());
}

TEST_F(TakeoutActions, AClickDuringTheRequestIsIgnored)
{
    frmTOLoading& f = opened("대기");
    // The delay of 400 ms keeps the first request open long enough for the other clicks to arrive
    // during it.
    server.queue(kState, {fakeshop::Reply("성공").after(400)});
    // The second click arrives while the first one's request waits.
    whileRequested(kState, [&] { f.Command4_Click(); f.Command3_Click(); });
    f.Command4_Click();
    EXPECT_EQ(server.count(kState), 1);
    // The "Y" is that of the first click. The refusal clicked meanwhile would have sent "N", and
    // it is dropped, not sent later.
    EXPECT_EQ(server.last(kState).form.value("YNt"), "Y");
}

TEST_F(TakeoutActions, AClickDuringTheFirstLoadIsIgnored)
{
    server.reply(kLoad, fakeshop::Reply(TakeoutReply("대기")).after(400));
    // The window is fetched before it is opened, because the click has to be arranged before the
    // opening load starts.
    frmTOLoading& f = platform::Forms::get<frmTOLoading>();
    whileRequested(kLoad, [&] { f.Command4_Click(); });
    open<frmTOLoading>(7);
    EXPECT_EQ(server.count(kState), 0);
    EXPECT_FALSE(f.frLayer[10]->isHidden());
}

TEST_F(TakeoutActions, TheCloseLabelDuringASlowRequestWaitsForItsEnd)
{
    frmTOLoading& f = opened("대기");
    server.queue(kState, {fakeshop::Reply("성공").after(400)});
    // A close in the middle of the request is not carried out, and it is not remembered either:
    // the window is still open after the reload, and a new click is needed.
    whileRequested(kState, [&] { f.lblTerminate_Click(); });
    f.Command4_Click();
    // The change goes on to its own end, the reload of the accepted order.
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(server.count(kLoad), 1);
    EXPECT_TRUE(boxes.empty());
    f.lblTerminate_Click();
    EXPECT_FALSE(f.isLoaded());
    // A real click on the label closes as well.
    frmTOLoading& g = opened("대기");
    // The calls above run the handler directly. A mouse event also proves that the label is
    // connected to it.
    QTest::mouseClick(static_cast<QWidget*>(g.lblTerminate), Qt::LeftButton);
    EXPECT_FALSE(g.isLoaded());
}
