// The waiting entry window's buttons: the state words with their bodies and log lines, closing or
// reloading by the setting, the seat and the cancel answer, no answer, re-entry, the close setting,
// the editor and the phrase picker.
#include "waiting_reservation/WaitingReplies.h"
#include "core/lib_INI.h"
#include "platform/ClickLabel.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "waiting_reservation/frmWaitEdit.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace detailtest;

// Each row runs under both close settings on a newly opened entry 77. Seat, payment, reason and
// no-show box are filled every time, so a button that sent another button's field would not match
// the expected body.
TEST_F(WaitingDetailTest, EachButtonSendsItsWordLogsItsNameAndClosesOrReloads)
{
    struct Row {
        const char* logName;
        void (frmWaitLoading::*click)();
        const char* further;    // after "&msgt=", before "&zzimnum=", as it travels
        // The two call buttons have no typed field, so their rows name msgt itself and check that
        // the state word arrives whole.
        const char* field;      // the typed field, which arrives whole
        const char* typed;
        bool asks;
        bool saysDone;
        bool reloads;           // with the close setting 0
    };
    // Text is escaped only where it would break the form: the seat "A&B 50%" travels as "A%26B
    // 50%25", its blank and the Korean words as they are.
    const Row rows[] = {
        {"Command9", &frmWaitLoading::Command9_Click, "호출", "msgt", "호출", false, false, true},
        {"cmd안내", &frmWaitLoading::cmd안내_Click, "안내", "msgt", "안내", false, false, true},
        {"cmd입장완료", &frmWaitLoading::cmd입장완료_Click, "완료&table=A%26B 50%25", "table", "A&B 50%", true, true, true},
        {"cmd계산완료", &frmWaitLoading::cmd계산완료_Click, "완료2&paytype=카드", "paytype", "카드", true, true, false},
        {"Command6", &frmWaitLoading::Command6_Click, "noshow&reason=늦으심 %26 50%25", "reason", "늦으심 & 50%", false,
         false, true},
    };
    for (const char* setting : {"0", "1"}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.logName) + " setting " + setting);
            settings(setting, "Y");
            frmWaitLoading& f = window(77);
            f.txt좌석->setText("A&B 50%");
            f.cob계산방법->setCurrentIndex(1);
            f.Text3->setText("늦으심 & 50%");
            // The tick turns Command6's word into "noshow"; unticked, the same button sends "취소".
            f.chk노쇼처리->setChecked(true);
            // Set anew for each row, so a Yes that a button without a question leaves unused is
            // not carried further.
            answers = {platform::vbYes};
            (f.*r.click)();
            // For cmd계산완료 this gives msgt=완료2, then paytype=카드, then zzimnum=77. The order of the
            // fields is part of what is compared.
            const QString body = "ID=shop&PassWord=pw1234&msgt=" + QString::fromUtf8(r.further) + "&zzimnum=77";
            // A fatal assertion inside the helper only returns from the helper; the macro ends
            // this test as well, before the checks that rely on a request having been made.
            ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kWaitState, body, QString::fromUtf8(r.logName) + "()"));
            EXPECT_EQ(server.last(kWaitState).form.value(r.field), QString::fromUtf8(r.typed));
            EXPECT_EQ(server.last(kWaitState).form.value("zzimnum"), "77");
            QStringList said;
            // Both asking rows also say they are done, so the word decides the question: "완료2"
            // gets the settling text, "완료" the seating text.
            if (r.asks) said << (r.saysDone && QString::fromUtf8(r.further).startsWith("완료2") ? "계산완료 처리하시겠습니까?"
                                                                                               : "호출 메세지를 전송하고, 입장완료 처리 하시겠습니까?");
            if (r.saysDone) said << "상태변경완료!";
            EXPECT_EQ(boxTexts(), said);
            const bool closes = QString::fromUtf8(setting) != "0";
            EXPECT_EQ(f.isLoaded(), !closes);
            // The load that opened the window is not counted. Settling under setting 0 therefore
            // expects 0: the window stays open without loading the entry again.
            EXPECT_EQ(loads(), !closes && r.reloads ? 1 : 0);
            if (f.isLoaded()) {
                // What was typed stays across the reload, but the seat given is gone.
                EXPECT_EQ(f.Text3->text(), "늦으심 & 50%");
                EXPECT_TRUE(f.chk노쇼처리->isChecked());
                // Only seating has both flags set, so only it empties the seat box. The call and
                // cancel buttons reload too, but leave the seat standing.
                EXPECT_EQ(f.txt좌석->text(), r.saysDone && r.reloads ? "" : "A&B 50%");
                f.Unload();
            }
        }
    }
}

// The setting is compared with 0, not with 1: a value above 1 and a negative one close the window
// just as 1 does.
TEST_F(WaitingDetailTest, AnySettingButZeroCloses)
{
    for (const char* setting : {"2", "-1"}) {
        SCOPED_TRACE(setting);
        settings(setting);
        frmWaitLoading& f = window();
        f.Command9_Click();
        EXPECT_FALSE(f.isLoaded());
        EXPECT_EQ(loads(), 0);
    }
}

TEST_F(WaitingDetailTest, SeatingWithSeatsNeedsASeatAndCountsBlanks)
{
    settings("0", "Y");
    frmWaitLoading& f = window();
    // The refusal comes before the question, so its box is the only one, and the click ends there
    // without a reload.
    f.cmd입장완료_Click();
    EXPECT_EQ(boxTexts(), QStringList({"좌석을 입력하세요."}));
    EXPECT_EQ(server.count(kWaitState), 0);
    EXPECT_EQ(loads(), 0);
    boxes.clear();
    // Only an empty box counts as no seat. Two blanks pass and are sent untrimmed.
    f.txt좌석->setText("  ");
    answers = {platform::vbYes};
    f.cmd입장완료_Click();
    EXPECT_EQ(server.last(kWaitState).body, "ID=shop&PassWord=pw1234&msgt=완료&table=  &zzimnum=31");
    // Without seats the seat is neither needed nor sent.
    f.Unload();
    settings("0", "N");
    frmWaitLoading& g = window();
    answers = {platform::vbYes};
    g.cmd입장완료_Click();
    EXPECT_EQ(server.last(kWaitState).body, "ID=shop&PassWord=pw1234&msgt=완료&zzimnum=31");
}

TEST_F(WaitingDetailTest, NoToSeatingSendsNothingButStillClosesOrReloads)
{
    for (const char* setting : {"0", "1"}) {
        SCOPED_TRACE(setting);
        settings(setting, "Y");
        frmWaitLoading& f = window();
        f.txt좌석->setText("5");
        answers = {platform::vbNo};
        f.cmd입장완료_Click();
        EXPECT_EQ(server.count(kWaitState), 0);
        EXPECT_EQ(f.isLoaded(), QString(setting) == "0");
        EXPECT_EQ(loads(), QString(setting) == "0" ? 1 : 0);
        if (f.isLoaded()) {
            // Declining empties the seat as a completed seating does, whereas a seating that got
            // no answer keeps it for another try.
            EXPECT_EQ(f.txt좌석->text(), "");
        }
        f.Unload();
    }
    // No to settling: nothing at all.
    settings("1", "Y");
    // Setting 1 would close the window if No to settling went on to the usual ending, so a window
    // still open shows that the click stopped at the question.
    frmWaitLoading& f = window();
    answers = {platform::vbNo};
    f.cmd계산완료_Click();
    EXPECT_EQ(server.count(kWaitState), 0);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(loads(), 0);
}

TEST_F(WaitingDetailTest, CancelNeedsItsAnswerAndSendsCancelWhenNotTicked)
{
    frmWaitLoading& f = window(9);
    f.Command6_Click();
    EXPECT_EQ(boxTexts(), QStringList({"취소답변을 작성후 클릭해주세요."}));
    EXPECT_EQ(server.count(kWaitState), 0);
    f.Text3->setText("가게 사정");
    f.Command6_Click();
    EXPECT_EQ(server.last(kWaitState).body, "ID=shop&PassWord=pw1234&msgt=취소&reason=가게 사정&zzimnum=9");
}

TEST_F(WaitingDetailTest, NoAnswerSaysSoAndKeepsTheWindowOpen)
{
    // Shortens the wait for the whole test, so that the hanging reply ends soon.
    platform::ScopedHttpLimits limits(shortLimits());
    // Two of these carry the success word, one in a reply cut off midway and one in a page with
    // status 500. Finding "성공" in the text is not enough to count as success.
    const std::vector<fakeshop::Reply> faults = {fakeshop::Reply::Close(), fakeshop::Reply::Hang(),
                                                 fakeshop::Reply::Drop("성공 성공 성공 성공"),
                                                 fakeshop::Reply(500, "<h1>요청을 완료할 수 없습니다</h1> 성공 있음")};
    for (const fakeshop::Reply& fault : faults) {
        for (auto click : {&frmWaitLoading::cmd입장완료_Click, &frmWaitLoading::cmd계산완료_Click}) {
            // With setting 1 a successful change would close the window, so staying open is the
            // effect of the failure.
            settings("1", "Y");
            frmWaitLoading& f = window();
            f.txt좌석->setText("7");
            server.queue(kWaitState, {fault});
            answers = {platform::vbYes};
            (f.*click)();
            // Checked before the second box is read: the first is the question, the second the
            // error.
            ASSERT_EQ(boxTexts().size(), 2);
            EXPECT_EQ(boxTexts()[1], "error! 재시도해주세요.");
            ASSERT_TRUE(f.isLoaded());
            // Seating reloads to show what the server holds; settling stays as it is.
            EXPECT_EQ(loads(), click == &frmWaitLoading::cmd입장완료_Click ? 1 : 0);
            EXPECT_EQ(f.txt좌석->text(), "7") << "the seat stays to be sent again";
            f.Unload();
            forget();
        }
    }
    // An error page is no answer: the window says so and stays.
    settings("1");
    frmWaitLoading& f = window();
    server.queue(kWaitState, {fakeshop::Reply(500, "<h1>Internal Server Error</h1>")});
    f.Command9_Click();
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(WaitingDetailTest, ADoubleClickDuringASlowReplySendsOnce)
{
    frmWaitLoading& f = window();
    server.queue(kWaitState, {fakeshop::Reply("성공").after(400)});
    // Registered before the click that starts the request. It tries the same button, another state
    // button, the editor and the phrase picker while the first reply is pending.
    whileRequested(kWaitState, [&] { f.Command9_Click(); f.cmd안내_Click(); f.cmd수정_Click(); f.Command31_Click(); });
    f.Command9_Click();
    EXPECT_EQ(server.count(kWaitState), 1);
    EXPECT_EQ(server.count("/program/commentloading.php"), 0);
    // The one load is the reload after the change; an editor let through would have added its own.
    EXPECT_EQ(loads(), 1);
}

TEST_F(WaitingDetailTest, TheCloseLabelDuringASlowReplyWaitsForItsEnd)
{
    settings("0", "Y");
    frmWaitLoading& f = window();
    f.txt좌석->setText("1");
    server.queue(kWaitState, {fakeshop::Reply("성공").after(400)});
    // The press is dropped, not remembered: the window is still open after the reply, and only a
    // new press closes it.
    whileRequested(kWaitState, [&] { f.lblTerminate_Click(); });
    answers = {platform::vbYes};
    f.cmd입장완료_Click();
    // The change's own end: its result said, the entry loaded again.
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(loads(), 1);
    EXPECT_EQ(boxTexts(), QStringList({"호출 메세지를 전송하고, 입장완료 처리 하시겠습니까?", "상태변경완료!"}));
    f.lblTerminate_Click();
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(WaitingDetailTest, TheCloseBoxIsTheSharedSetting)
{
    frmWaitLoading& f = window();
    f.chk상태변경시_창닫기->click();
    EXPECT_EQ(f.m_AutoCancelWait, 1);
    // The reservation window reads the same key of the same file.
    EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelWait", path("quenal.cfg")), "1");
    // The tick takes effect at once in the window already open, and the next window starts from
    // the stored value.
    f.Command9_Click();
    EXPECT_FALSE(f.isLoaded());
    frmWaitLoading& g = window();
    EXPECT_TRUE(g.chk상태변경시_창닫기->isChecked());
    g.chk상태변경시_창닫기->click();
    EXPECT_EQ(lib_INI::ReadINI("Set", "AutoCancelWait", path("Quenal.cfg")), "0");
    g.Command9_Click();
    EXPECT_TRUE(g.isLoaded());
}

TEST_F(WaitingDetailTest, TheEditorOpensOverTheDarkenedWindowAndTheEntryLoadsAfter)
{
    frmWaitLoading& f = window(55);
    int shown = 0;
    // The handler stands in for the modal display. A failed ASSERT inside it leaves only the
    // lambda, so the count checked afterwards also catches a wrong form.
    platform::SetShowModalHandler([&](platform::Form& shownForm) {
        auto* e = dynamic_cast<frmWaitEdit*>(&shownForm);
        ASSERT_NE(e, nullptr);
        ++shown;
        EXPECT_TRUE(f.picShadow->isVisible());
        // Its first activation loaded entry 55 (once).
        EXPECT_FALSE(e->m_FirstActivated);
        EXPECT_EQ(e->g_MemberID, 55);
        EXPECT_EQ(loads(), 1);
        EXPECT_EQ(server.last(kWaitLoad).form["WaitNum"], "55");
        EXPECT_EQ(e->lblTitle->text(), "한가람");
        EXPECT_EQ(e->window()->size(), QSize(910, 405));
        EXPECT_EQ(e->window()->pos(), f.window()->pos() + QPoint(57, 181));
        e->lblTerminate_Click();
    });
    f.cmd수정_Click();
    // The handler holds references to this test's locals, so it is removed before they go out of
    // scope.
    platform::SetShowModalHandler({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(f.picShadow->isVisible());
    // One load by the editor for itself, one by the entry window after the editor closed.
    EXPECT_EQ(loads(), 2);
    // A finished entry cannot be edited.
    server.reply(kWaitLoad, WaitingReply("완료"));
    f.Load_웨이팅데이터();
    // Drops the load just made, so that the zero below speaks only for the refused click: an
    // opened editor would have loaded the entry.
    forget();
    f.cmd수정_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(loads(), 0);
}

TEST_F(WaitingDetailTest, ThePhraseButtonPutsThePhraseIntoTheCancelAnswer)
{
    server.reply("/program/commentloading.php", "<text>재료 소진</text><text>영업 종료</text>");
    frmWaitLoading& f = window();
    f.Text3->setText("이전");
    platform::SetShowModalHandler([&](platform::Form& shownForm) {
        auto* p = dynamic_cast<frmCommentLoading*>(&shownForm);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_Caller, "웨이팅");
        EXPECT_EQ(p->caption(), "상용구 (웨이팅)");
        EXPECT_TRUE(f.picShadow->isVisible());
        // Rows count from 0, so row 1 is the second phrase, "영업 종료". It replaces the old text
        // instead of being added to it.
        p->L1->setCurrentRow(1);
        answers = {platform::vbYes};
        p->L1_DblClick();
    });
    f.Command31_Click();
    platform::SetShowModalHandler({});
    EXPECT_EQ(f.Text3->text(), "영업 종료");
    EXPECT_FALSE(f.picShadow->isVisible());
    // Unlike the editor, the picker changes only the answer box, so the entry is not loaded again.
    EXPECT_EQ(loads(), 0);
}
