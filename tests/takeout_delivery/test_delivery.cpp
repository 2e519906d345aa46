// The delivery order window: its load, its two settings kept in the configuration file, its five
// state buttons and its phrase buttons, against the loopback fake shop.
#include "takeout_delivery/DeliveryReplies.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "core/lib_INI.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace detailtest;

namespace {
// Requests are counted per path, so the reload that follows a button's request does not disturb a
// count of the state changes, nor the other way round.
const QString kLoad = QStringLiteral("/Admin/deliveryorderload.php");
const QString kState = QStringLiteral("/Admin/deliverystatechangeYN.php");

// Joins the four columns of a row with bars. An empty cell leaves two bars side by side, as in "
// 소스 - 양념||+1,000원|sub", where an option has no count. The last column tells a menu or tip row
// ("main") from an option row ("sub").
QStringList rowsOf(const platform::ListView* l)
{
    QStringList rows;
    for (int i = 0; i < l->rowCount(); ++i)
        rows << l->cell(i, 0) + "|" + l->cell(i, 1) + "|" + l->cell(i, 2) + "|" + l->cell(i, 3);
    return rows;
}
} // namespace

class Delivery : public ServedDetailTest {
protected:
    // Reads the configuration file in the test's own folder, the same one the window reads and
    // writes, so a test can set a value before the load and see what the window stored.
    QString ini(const QString& key) { return lib_INI::ReadINI("Set", key, path("Quenal.cfg")); }
    void setIni(const QString& key, const QString& v) { lib_INI::WriteINI("Set", key, v, path("Quenal.cfg")); }

    // Opens the window on a scripted order. Both replies are set before open(), because showing
    // the window triggers its load and the answer must already be waiting. A later server.reply()
    // for the same path takes over, which is how tests change the answer for a reload or a button.
    frmDeliveryLoading& opened(const QString& reply, int number = 17)
    {
        server.reply(kLoad, reply);
        server.reply(kState, "성공");
        frmDeliveryLoading& f = open<frmDeliveryLoading>(number);
        return f;
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. Some tests end with it already
        // closed by the setting, so Unload() has to be harmless on a window that is not loaded.
        platform::Forms::get<frmDeliveryLoading>().Unload();
        ServedDetailTest::TearDown();
    }
};

TEST_F(Delivery, LoadSendsTheNumberAndLogsBothLines)
{
    frmDeliveryLoading& f = opened(DeliveryReply("대기"), 17);
    ASSERT_EQ(server.count(kLoad), 1);
    // The request carries the real password, while the log line checked below must show it as
    // "****".
    EXPECT_EQ(server.last(kLoad).body, "ID=shop&PassWord=pw1234&deliverynum=17");
    EXPECT_TRUE(logEntries().contains("  [frmDeliveryLoading→Form_Activate] Enter"));
    EXPECT_TRUE(logEntries().contains("Load_배달데이터() ... " + url(kLoad) + "ID=shop&PassWord=****&deliverynum=17"));
    EXPECT_EQ(logEntries("_XmlHttp").filter("Load_배달데이터() ... ResponseStr:").size(), 1);
    // What the order shows; the wait picture never.
    EXPECT_EQ(f.Label3->text(), "2026-12-10 14:50");
    EXPECT_EQ(f.Label15->text(), "문 앞에 두세요");
    EXPECT_EQ(f.Label5->text(), "2026-12-10 19:00");
    EXPECT_EQ(f.Label7->text(), "25분전");
    // Address and addressPlus are joined with one space: "서울시 중구 1" and "101호".
    EXPECT_EQ(f.Label9->text(), "서울시 중구 1 101호");
    EXPECT_EQ(f.Combo1->currentText(), "카드");
    EXPECT_FALSE(f.Combo1->isEnabled()) << "shown, never saved: it offers no choice to lose";
    EXPECT_TRUE(f.picWait->isHidden());
    // The menu line gives the first row and its option group the second, as field, dash and title.
    // The tip is appended last with its amount as the server wrote it, without the grouping and
    // "원" that the menu price gets.
    EXPECT_EQ(rowsOf(f.L1), QStringList({"치킨 ( x1 )|x 1|18,000원|main", "  소스 - 양념||+1,000원|sub", "배달팁|x1|3000|main"}));
    // The total is the order's totalprice plus the tip, 25000 + 3000 = 28000. The menu row's
    // 18,000 takes no part in it.
    EXPECT_EQ(f.Label13->text(), "28,000원");
    EXPECT_EQ(f.lblTitle->width(), 410);
}

// Checks when the requested time, the elapsed minutes and the minutes box appear. The time shown
// comes from deliveryregdate, while deliverytime only takes part in deciding whether it is shown.
TEST_F(Delivery, TimeAndMinutesRules)
{
    struct Row {
        std::vector<std::pair<QString, QString>> changes;
        const char* requested;
        const char* remain;
        bool minutesShown;
    };
    // With type1 and type2 both "0" and no deliverytime, time and elapsed minutes stay blank;
    // giving a deliverytime or type1 "1" brings them back. The minutes box follows type1 compared
    // as text, so "00" hides it just as "1" does. A missing timeeffect leaves the label empty
    // rather than showing a bare "분전".
    const Row rows[] = {
        {{{"type1", "0"}, {"type2", "0"}, {"deliverytime", ""}}, "", "", true},
        {{{"type1", "0"}, {"type2", "0"}, {"deliverytime", "19:00"}}, "2026-12-10 19:00", "25분전", true},
        {{{"type1", "1"}, {"type2", "0"}, {"deliverytime", ""}}, "2026-12-10 19:00", "25분전", false},
        {{{"type1", "00"}}, "2026-12-10 19:00", "25분전", false},
        {{{"timeeffect", "-"}}, "2026-12-10 19:00", "", true},
    };
    for (const Row& r : rows) {
        frmDeliveryLoading& f = opened(DeliveryReply("대기", r.changes));
        SCOPED_TRACE(r.requested);
        EXPECT_EQ(f.Label5->text(), QString::fromUtf8(r.requested));
        EXPECT_EQ(f.Label7->text(), QString::fromUtf8(r.remain));
        // isHidden() reads the widget's own flag, whereas isVisible() would also be false for a
        // widget whose parent is hidden.
        EXPECT_EQ(!f.Text1->isHidden(), r.minutesShown);
        EXPECT_EQ(!f.Label10->isHidden(), r.minutesShown);
        // Unloading makes the next row a first load again, so nothing shown for this row can carry
        // over and make the next one pass.
        f.Unload();
    }
}

TEST_F(Delivery, PaymentTipTotalAndDeparture)
{
    struct Row {
        std::vector<std::pair<QString, QString>> changes;
        const char* pay;
        const char* tipRow;   // "" for none
        const char* total;
        bool depart;
    };
    // Payment codes 0, 1 and 2 have names; -1, 5 and "x" leave the list without a choice.
    // Departure needs exactly "Y": a small "y" or an empty value disables it. A tip of "0" or ""
    // adds no row and counts as nothing, so the total stays 25,000.
    const Row rows[] = {
        {{{"paytype", "0"}}, "현금", "배달팁|x1|3000|main", "28,000원", true},
        {{{"paytype", "2"}, {"DeliverySetting1", "y"}}, "기타", "배달팁|x1|3000|main", "28,000원", false},
        {{{"paytype", "-1"}, {"DeliverySetting1", ""}}, "", "배달팁|x1|3000|main", "28,000원", false},
        {{{"paytype", "5"}}, "", "배달팁|x1|3000|main", "28,000원", true},
        {{{"paytype", "x"}}, "", "배달팁|x1|3000|main", "28,000원", true},
        {{{"deliverytip", "0"}}, "카드", "", "25,000원", true},
        {{{"deliverytip", ""}}, "카드", "", "25,000원", true},
        // Amounts with grouping commas are read whole.
        {{{"deliverytip", "3,000"}, {"totalprice", "25,000"}}, "카드", "배달팁|x1|3,000|main", "28,000원", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.tipRow) + " " + r.total);
        frmDeliveryLoading& f = opened(DeliveryReply("대기", r.changes));
        EXPECT_EQ(f.Combo1->currentText(), QString::fromUtf8(r.pay));
        const QStringList list = rowsOf(f.L1);
        // The first character of tipRow is the terminator when no tip is expected, so the test is
        // false and two rows remain: the menu line and its option. A tip makes three.
        ASSERT_EQ(list.size(), *r.tipRow ? 3 : 2);
        if (*r.tipRow) {
            EXPECT_EQ(list.last(), QString::fromUtf8(r.tipRow));
        }
        EXPECT_EQ(f.Label13->text(), QString::fromUtf8(r.total));
        EXPECT_EQ(f.Command2->enabledFlag(), r.depart);
        f.Unload();
    }
}

// Without the tip or the total (a reply the window does not take as the order), the reader adds no
// tip row and forms no total.
TEST(DeliveryDetail, NoTipRowOrTotalWithoutTheirFields)
{
    using delivery_detail::ReadDeliveryDetail;
    // A missing tip differs from a tip of "0": the latter still gives a total of 25,000, the
    // former gives none.
    const auto noTip = ReadDeliveryDetail(DeliveryReply("대기", {{"deliverytip", "-"}}));
    ASSERT_EQ(noTip.lines.rows.size(), 2u);
    EXPECT_EQ(noTip.lines.rows.back().kind, "sub");
    EXPECT_FALSE(noTip.lines.total.has_value());
    // The tip row depends on the tip alone, so it is still added when the total is missing.
    const auto noTotal = ReadDeliveryDetail(DeliveryReply("대기", {{"totalprice", "-"}}));
    ASSERT_EQ(noTotal.lines.rows.size(), 3u);
    EXPECT_EQ(noTotal.lines.rows.back().item, "배달팁");
    EXPECT_FALSE(noTotal.lines.total.has_value());
    const auto noSetting = ReadDeliveryDetail(DeliveryReply("대기", {{"DeliverySetting1", "-"}}));
    EXPECT_FALSE(noSetting.departEnabled);
}

TEST_F(Delivery, StateWordsChooseThePanels)
{
    struct Row {
        const char* YN;
        bool acceptReject, answerRow, progress;
    };
    // A refused or cancelled order shows the accept and reject panel again, but without its answer
    // row. No word shows that panel together with the progress panel, which is what lets the two
    // share one place in the window.
    const Row rows[] = {
        {"대기", true, true, false}, {"수락", false, false, true}, {"거절", true, false, false},
        {"취소", true, false, false}, {"완료", false, false, false},
        // Dispatched: completed or cancelled from here, never accepted again.
        {"출발", false, false, true},
        // An unknown word on the first load offers nothing.
        {"배송중", false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        frmDeliveryLoading& f = opened(DeliveryReply(QString::fromUtf8(r.YN)));
        EXPECT_EQ(!f.fra수락거절->isHidden(), r.acceptReject);
        EXPECT_EQ(!f.fra수락거절답변->isHidden(), r.answerRow);
        EXPECT_EQ(!f.fra취소->isHidden(), r.progress);
        // Both panels sit at the same height, so showing one in place of the other does not move
        // the buttons.
        EXPECT_EQ(f.fra취소->y(), f.fra수락거절->y());
        f.Unload();
    }
    // After an acceptance, an unknown word keeps the cancel panel; no "YN" at all hides both, so
    // nothing is offered on a state the window does not know.
    frmDeliveryLoading& f = opened(DeliveryReply("수락"));
    // The window is not unloaded here: the point is what a reload keeps from the previous state,
    // unlike the rows above, which start fresh.
    server.reply(kLoad, DeliveryReply("배송중"));
    f.Load_배달데이터();
    EXPECT_FALSE(f.fra취소->isHidden());
    // FieldsWith drops any field whose value is "-", defaults included, so passing "-" as the
    // state builds a reply with no "YN" field at all.
    server.reply(kLoad, DeliveryReply("-"));
    f.Load_배달데이터();
    EXPECT_TRUE(f.fra취소->isHidden());
    EXPECT_TRUE(f.fra수락거절->isHidden());
}

TEST_F(Delivery, AnAnsweredLoadClearsWhatTheReplyLeavesEmptyAndKeepsTypedText)
{
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    // Text2 and Text3 hold what the staff type, not order data, so a reload must leave them alone
    // while the labels are overwritten.
    f.Text2->setText("곧 갑니다");
    f.Text3->setText("재료 소진");
    // The fields are present but empty, and the last argument removes the menu lines. Such a reply
    // still counts as the order, so its empty values replace what was shown.
    server.reply(kLoad, DeliveryReply("대기", {{"memo", ""}, {"address", ""}, {"addressPlus", ""}, {"paytype", ""}}, ""));
    f.Load_배달데이터();
    EXPECT_FALSE(f.waitingForServer());
    EXPECT_EQ(f.Label15->text(), "");
    // The joining space remains when both halves of the address are empty.
    EXPECT_EQ(f.Label9->text(), " ");
    EXPECT_EQ(f.Combo1->currentIndex(), -1);
    EXPECT_EQ(rowsOf(f.L1), QStringList({"배달팁|x1|3000|main"}));
    EXPECT_EQ(f.Text2->text(), "곧 갑니다");
    EXPECT_EQ(f.Text3->text(), "재료 소진");
}

TEST_F(Delivery, TheLineBreakWordShowsAsALineBreak)
{
    struct Row { const char* memo; const char* address; const char* shownMemo; const char* shownAddress; };
    // The marker is replaced wherever it stands, so two in a row give two line breaks. The word
    // without both exclamation marks, or a marker cut short, is left as plain text.
    const Row rows[] = {
        {"문 앞에!줄바꿈!두세요", "서울시 중구 1", "문 앞에\n두세요", "서울시 중구 1 101호"},
        {"!줄바꿈!!줄바꿈!", "A동!줄바꿈!B동", "\n\n", "A동\nB동 101호"},
        {"줄바꿈 없음!줄바", "1", "줄바꿈 없음!줄바", "1 101호"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.memo);
        frmDeliveryLoading& f = opened(DeliveryReply("대기", {{"memo", r.memo}, {"address", r.address}}));
        EXPECT_EQ(f.Label15->text(), QString::fromUtf8(r.shownMemo));
        EXPECT_EQ(f.Label9->text(), QString::fromUtf8(r.shownAddress));
        f.Unload();
    }
}

// The reader takes the first "regdate[", which stands inside "deliveryregdate[" when a reply writes
// that first: the value then never reaches its "]regdate", so the window does not take such a reply
// as the order (the server writes "regdate" first).
TEST_F(Delivery, KeptOddity_DeliveryRegdateBeforeRegdateShowsFromTheFirstMatch)
{
    // The default deliveryregdate is dropped and put in front instead, so the field occurs once
    // and comes before regdate.
    const QString reply = Fields({{"deliveryregdate", "19:00"}}) + DeliveryReply("대기", {{"deliveryregdate", "-"}});
    EXPECT_EQ(delivery_detail::ReadDeliveryDetail(reply).regdate, "19:00]deliveryregdate");
    frmDeliveryLoading& f = opened(reply);
    // Nothing was loaded before, so refusing the reply leaves the label empty, and the log names
    // the field that made it unacceptable.
    EXPECT_TRUE(f.waitingForServer());
    EXPECT_EQ(f.Label3->text(), "");
    EXPECT_TRUE(logEntries().contains("frmDeliveryLoading→Load_배달데이터 ... <주문 아님>: regdate 닫히지 않음"));
}

TEST_F(Delivery, LoadWithoutAnAnswerKeepsTheFieldsAndOffersNothing)
{
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    // Keeps the wait for an answer short; the limits are scoped to this object and end with the
    // test.
    platform::ScopedHttpLimits limits(shortLimits());
    server.reply(kLoad, fakeshop::Reply::Close());
    // Clears what the opening load recorded, so the message box checked next can only come from
    // the failed reload.
    forget();
    f.Load_배달데이터();
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    EXPECT_EQ(f.Label3->text(), "2026-12-10 14:50");
    EXPECT_EQ(f.Label13->text(), "28,000원");
    EXPECT_TRUE(f.fra수락거절->isHidden());
    EXPECT_TRUE(f.fra취소->isHidden());
    // Garbage and a huge reply are not the order: a sane window without panels, showing what it
    // showed, still waiting for the shop.
    for (const QString& bad : {QStringLiteral("<html>500</html>"), QString(5 * 1024 * 1024, QLatin1Char('x'))}) {
        server.reply(kLoad, bad);
        f.Load_배달데이터();
        EXPECT_TRUE(f.fra수락거절->isHidden());
        // The three rows are those of the first load: menu line, option and tip. An unusable reply
        // must not empty the list.
        EXPECT_EQ(f.L1->rowCount(), 3);
        EXPECT_EQ(f.Label3->text(), "2026-12-10 14:50");
        EXPECT_TRUE(f.waitingForServer());
    }
}

TEST_F(Delivery, MinutesSettingAtLoadAndAtEveryKeystroke)
{
    struct Row {
        const char* stored;   // nullptr: missing
        const char* box;
    };
    // A missing or empty setting becomes 30. Otherwise the leading number counts: "45분" gives 45,
    // "abc" gives 0, and "045" and "4.50" are tidied to 45 and 4.5. The tidied value is written
    // back to the file at load, not just shown.
    const Row rows[] = {{nullptr, "30"}, {"", "30"}, {"45분", "45"}, {"abc", "0"}, {"045", "45"}, {"4.50", "4.5"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "missing");
        // Loading stores the value it settled on, so without removing the file the previous row's
        // result would be read by the row that expects the key to be missing.
        QFile::remove(path("Quenal.cfg"));
        if (r.stored) setIni("DeliveryMinute", QString::fromUtf8(r.stored));
        frmDeliveryLoading& f = opened(DeliveryReply("대기"));
        EXPECT_EQ(f.Text1->text(), QString::fromUtf8(r.box));
        EXPECT_EQ(ini("DeliveryMinute"), QString::fromUtf8(r.box));
        f.Unload();
    }
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    f.Text1->setFocus();
    f.Text1->selectAll();
    // Emptying the box does not leave it empty: it becomes "0", and that is stored at once,
    // without waiting for a button or for the window to close.
    QTest::keyClick(f.Text1, Qt::Key_Backspace);
    EXPECT_EQ(f.Text1->text(), "0");
    EXPECT_EQ(ini("DeliveryMinute"), "0");
    f.Text1->setText("");
    QTest::keyClicks(f.Text1, "12");
    EXPECT_EQ(f.Text1->text(), "12");
    // The box may be rewritten while the staff type, so the cursor has to end up behind the
    // digits; otherwise the next key would land in the wrong place.
    EXPECT_EQ(f.Text1->cursorPosition(), 2);
    EXPECT_EQ(ini("DeliveryMinute"), "12");
}

TEST_F(Delivery, CloseSettingAtLoadAndItsTwoMirroredBoxes)
{
    struct Row {
        const char* stored;
        bool ticked;
        const char* after;
    };
    // Both "1" and "2" tick the boxes, but the file then holds "1": the load stores the setting
    // back as 0 or 1. A missing key is stored as "0".
    const Row rows[] = {{nullptr, false, "0"}, {"0", false, "0"}, {"1", true, "1"}, {"2", true, "1"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "missing");
        QFile::remove(path("Quenal.cfg"));
        if (r.stored) setIni("AutoCancelDe", QString::fromUtf8(r.stored));
        frmDeliveryLoading& f = opened(DeliveryReply("대기"));
        EXPECT_EQ(f.Check2->isChecked(), r.ticked);
        EXPECT_EQ(f.Check3->isChecked(), r.ticked);
        EXPECT_EQ(ini("AutoCancelDe"), QString::fromUtf8(r.after));
        f.Unload();
    }
    // The last row left "1" in the file, so the clicks below start from a known unticked state.
    setIni("AutoCancelDe", "0");
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    // A click on either box has to carry over to the other and store the new value once both
    // agree. It is tried from each side, on through Check3 and off through Check2.
    f.Check3->click();
    EXPECT_TRUE(f.Check2->isChecked());
    EXPECT_EQ(ini("AutoCancelDe"), "1");
    f.Check2->click();
    EXPECT_FALSE(f.Check3->isChecked());
    EXPECT_EQ(ini("AutoCancelDe"), "0");
}

TEST_F(Delivery, EachButtonSendsItsWordAndAnswerSaysDoneAndClosesOrReloads)
{
    struct Row {
        const char* YN;
        void (frmDeliveryLoading::*click)();
        const char* tail;
        const char* logName;
    };
    // Command4 and Command3 take their reason from Text2, which is empty here, and the others from
    // Text3. Filling only Text3 shows a button reading the wrong box. Command3 and Command6 both
    // send "거절" and differ in just that reason. Minutes goes out with the acceptance alone, at its
    // default of 30.
    const Row rows[] = {
        {"대기", &frmDeliveryLoading::Command4_Click, "&YNt=수락&Minutes=30&reason=", "Command4"},
        {"대기", &frmDeliveryLoading::Command3_Click, "&YNt=거절&reason=", "Command3"},
        {"수락", &frmDeliveryLoading::Command2_Click, "&YNt=출발&reason=취소 답변", "Command2"},
        {"수락", &frmDeliveryLoading::Command5_Click, "&YNt=완료&reason=취소 답변", "Command5"},
        {"수락", &frmDeliveryLoading::Command6_Click, "&YNt=거절&reason=취소 답변", "Command6"},
        // A dispatched order is completed from its window.
        {"출발", &frmDeliveryLoading::Command5_Click, "&YNt=완료&reason=취소 답변", "Command5"},
    };
    for (const char* close : {"0", "1"}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.logName) + " close " + close);
            // Set before opening, because the window reads the setting when it loads.
            setIni("AutoCancelDe", QString::fromUtf8(close));
            frmDeliveryLoading& f = opened(DeliveryReply(QString::fromUtf8(r.YN)), 17);
            f.Text3->setText("취소 답변");
            // Drops the opening load from the record, so the load count below covers only what the
            // click caused.
            forget();
            (f.*r.click)();
            const QString body = QStringLiteral("ID=shop&PassWord=pw1234&deliverynum=17") + QString::fromUtf8(r.tail);
            ASSERT_NO_FATAL_FAILURE(expectSentOnceAndLogged(kState, body, QString::fromUtf8(r.logName) + "()"));
            EXPECT_EQ(boxTexts(), QStringList({"상태변경완료!"}));
            const bool closes = QString::fromUtf8(close) == "1";
            EXPECT_EQ(f.isLoaded(), !closes);
            // With the setting on, the window closes and asks for nothing more; with it off, it
            // stays and loads the order once more to show the new state.
            EXPECT_EQ(server.count(kLoad), closes ? 0 : 1);
            f.Unload();
        }
    }
}

TEST_F(Delivery, HiddenMinutesAreStillSentAndAnswersArriveWhole)
{
    frmDeliveryLoading& f = opened(DeliveryReply("대기", {{"type1", "1"}}));
    ASSERT_TRUE(f.Text1->isHidden());
    // An unencoded "&" would end the reason after "A", and a bare "%" would break the decoding, so
    // this text arrives whole only if the form value is encoded.
    f.Text2->setText("A&B 50%");
    f.Command4_Click();
    EXPECT_EQ(server.last(kState).form.value("Minutes"), "30");
    EXPECT_EQ(server.last(kState).form.value("reason"), "A&B 50%");
}

TEST_F(Delivery, ButtonsOfAHiddenPanelOrADisabledDepartureSendNothing)
{
    frmDeliveryLoading& f = opened(DeliveryReply("완료"));
    // The handlers are called directly, which bypasses Qt's blocking of clicks on hidden or
    // disabled widgets. The refusal must therefore come from the handlers themselves.
    f.Command4_Click();
    f.Command6_Click();
    // The comma operator makes the unload happen before the next order is opened. No forget()
    // comes between the three orders, so the final count of zero covers them all.
    frmDeliveryLoading& g = (f.Unload(), opened(DeliveryReply("수락", {{"DeliverySetting1", "N"}})));
    g.Command2_Click();
    // A dispatched order is never accepted or rejected again.
    frmDeliveryLoading& h = (g.Unload(), opened(DeliveryReply("출발")));
    h.Command4_Click();
    h.Command3_Click();
    EXPECT_EQ(server.count(kState), 0);
}

TEST_F(Delivery, NoAnswerToAButtonSaysSoAndReloadsInsteadOfClosing)
{
    // With closing switched on, a window that is still loaded shows that the failure was not
    // treated as done.
    setIni("AutoCancelDe", "1");
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    platform::ScopedHttpLimits limits(shortLimits());
    // An error page of the server is no answer either, whatever its body says.
    for (const fakeshop::Reply& r : {fakeshop::Reply::Close(), fakeshop::Reply::Hang(),
                                     fakeshop::Reply(500, "<html>요청을 완료할 수 없습니다 성공 있음</html>")}) {
        // The scripted load still answers "대기", so the reload after each failure brings the accept
        // panel back and the next Command4_Click can send again.
        server.reply(kState, r);
        forget();
        f.Command4_Click();
        EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(server.count(kLoad), 1);
    }
    // An answer, whatever it says, is done and closes by the setting.
    server.reply(kState, fakeshop::Reply("실패"));
    forget();
    f.Command4_Click();
    EXPECT_EQ(boxTexts(), QStringList({"상태변경완료!"}));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(Delivery, ADoubleClickDuringASlowReplySendsOneRequest)
{
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    server.reply(kState, fakeshop::Reply("성공").after(300));
    // The reply is held back for 300 ms and the second click is made while the first request is
    // still open. It has to be arranged before the first click, since that call does not return
    // until the request is over.
    whileRequested(kState, [&] { f.Command4_Click(); });
    f.Command4_Click();
    EXPECT_EQ(server.count(kState), 1);
}

TEST_F(Delivery, PhraseButtonsFillTheirOwnBoxOnly)
{
    server.reply("/program/commentloading.php", "<text>바로 출발합니다</text><text>재료 소진</text>");
    frmDeliveryLoading& f = opened(DeliveryReply("대기"));
    f.Text2->setText("a");
    f.Text3->setText("b");
    struct Row {
        void (frmDeliveryLoading::*click)();
        const char* caption;
        const char* text2;
        const char* text3;
    };
    // Both rows use the same open window, so the second starts with the phrase the first put into
    // Text2. "b" surviving the first row shows that Command20 leaves Text3 alone.
    const Row rows[] = {
        {&frmDeliveryLoading::Command20_Click, "상용구 (수락/거절)", "바로 출발합니다", "b"},
        {&frmDeliveryLoading::Command21_Click, "상용구 (취소)", "바로 출발합니다", "바로 출발합니다"},
    };
    for (const Row& r : rows) {
        QString caption;
        bool dimmed = false;
        // The picker is modal, so the click below does not return until this handler has run.
        // Choosing a phrase and reading the dimming both have to happen inside it.
        platform::SetShowModalHandler([&](platform::Form& shown) {
            auto& picker = dynamic_cast<frmCommentLoading&>(shown);
            caption = picker.caption();
            dimmed = !f.picShadow->isHidden();
            picker.L1->setCurrentRow(0);
            // The answer is put in place before the double click, so that a question raised by it
            // finds its Yes waiting.
            answers = {platform::vbYes};
            picker.L1_DblClick();
        });
        (f.*r.click)();
        // The handler holds references to this pass's local variables, so it is removed before
        // they go out of scope.
        platform::SetShowModalHandler({});
        EXPECT_EQ(caption, QString::fromUtf8(r.caption));
        EXPECT_TRUE(dimmed);
        EXPECT_TRUE(f.picShadow->isHidden());
        EXPECT_EQ(f.Text2->text(), QString::fromUtf8(r.text2));
        EXPECT_EQ(f.Text3->text(), QString::fromUtf8(r.text3));
        // Both buttons ask for the phrases of the same word; the caption and the box that gets
        // filled are what tell them apart.
        EXPECT_EQ(server.last("/program/commentloading.php").form.value("selectText"), "배달");
    }
}
