// The takeout window's menu edit: the real menu picker opened on the order's lines, the edited
// lines sent by Save_메뉴 and the order reloaded; cancel and time-out change nothing; refusals,
// missing answers, lines that cannot be read and clicks during a slow save; an edit that did not
// get through stays on screen and is sent again (what else it does: test_takeout_unsaved_menu.cpp).
#include "takeout_delivery/ServedMenuEdit.h"
#include "core/CloseUnsaved.h"
#include "core/MenuSave.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "support/LookGrab.h"
#include <QTest>
#include <optional>

using namespace detailtest;
using fakeshop::Reply;

namespace {

// A menu text as the server receives it from Save_메뉴: every element followed by "!줄바꿈!".
QString Escaped(const QStringList& elements) { return elements.join("!줄바꿈!") + "!줄바꿈!"; }

} // namespace

TEST_F(TakeoutMenuEditTest, ConfirmedPicksAreSavedAndTheOrderReloads)
{
    frmTOLoading& f = window();
    ASSERT_FALSE(f.Command14->isHidden());
    picker.inPicker = [&](frmMenuSelectMain& p) {
        PickerDriver::addItem(p, 1);   // 라면, through its popup
        p.SetNum_Add_Click(0);        // 김밥 2 -> 3
        EXPECT_EQ(loads(), 0);
        PickerDriver::confirm(p);
    };
    server.reply(kLoad, TakeoutReply("접수", {}, MenuLine("김밥", "3", "18750")));
    QTest::mouseClick(f.Command14, Qt::LeftButton);

    EXPECT_EQ(picker.shown, 1);
    // The picker opened on the order as loaded.
    EXPECT_EQ(picker.openedWith, "김밥◈1◈2◈6250◈12500◈◈맛◈매운맛◈0");
    ASSERT_EQ(server.count(kSave), 1);
    const QString menu = Escaped({
        "<menuliner>", "<mnuname>김밥 ( x1 )</mnuname>", "<mnucount>3</mnucount>", "<mnuprice>18750</mnuprice>",
        "<menubrr>", "<field>맛</field>", "<submenu>매운맛</submenu>", "<subprice>플랏뚜ㅋ0원</subprice>", "</menubrr>",
        "</menuliner>",
        "<menuliner>", "<mnuname>라면 ( x1 )</mnuname>", "<mnucount>1</mnucount>", "<mnuprice>4500</mnuprice>",
        "<menubrr>", "<field>맵기</field>", "<submenu>매운맛</submenu>", "<subprice>플랏뚜ㅋ500원</subprice>", "</menubrr>",
        "</menuliner>",
    });
    EXPECT_EQ(server.last(kSave).body, "ID=shop&PassWord=pw1234&tonum=42&menu=" + menu);
    // Then the order as the server holds it now.
    EXPECT_EQ(loads(), 1);
    EXPECT_EQ(f.L1->rowCount(), 1);
    EXPECT_EQ(f.L1->cell(0, 1), "x 3");
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_FALSE(f.picWait->isVisible());
    const QStringList main = logEntries();
    const qsizetype saveLine = main.indexOf("Save_메뉴() ... " + url(kSave) + "ID=shop&PassWord=****&tonum=42&menu=" + menu);
    ASSERT_GE(saveLine, 0) << main.join("\n").toStdString();
    EXPECT_TRUE(logEntries("_XmlHttp").contains("Save_메뉴() ... ResponseStr:\r\n성공"));
    // The window is activated again when the picker hides: the Quit line, before the save.
    const qsizetype quit = main.indexOf("  [frmTOLoading→Form_Activate] Quit");
    EXPECT_GE(quit, 0);
    EXPECT_LT(quit, saveLine);
}

TEST_F(TakeoutMenuEditTest, CancelOrTimeOutSendsNothingAndDoesNotReload)
{
    const std::vector<std::pair<const char*, std::function<void(frmMenuSelectMain&)>>> endings = {
        {"cancel", PickerDriver::cancel},
        {"time-out", PickerDriver::idle},
        // The picker's confirm does nothing for an order emptied in it; the staff then cancel.
        {"emptied", [](frmMenuSelectMain& p) {
             p.Set_Delete_Click(0);
             p.Set_Delete_Click(0);
             PickerDriver::confirm(p);
             EXPECT_TRUE(p.isVisible());
             PickerDriver::cancel(p);
         }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        frmTOLoading& f = window();
        picker.inPicker = [&](frmMenuSelectMain& p) {
            PickerDriver::addItem(p, 0);
            ending(p);
        };
        f.Command14_Click();
        EXPECT_EQ(server.count(kSave), 0);
        EXPECT_EQ(loads(), 0);
        EXPECT_EQ(StartUp::g_SelectedOrder, "김밥◈1◈2◈6250◈12500◈◈맛◈매운맛◈0");
        EXPECT_TRUE(logEntries().contains("  [frmTOLoading→Form_Activate] Quit"));
        f.Unload();
    }
}

TEST_F(TakeoutMenuEditTest, AConfirmWithoutChangesStillSaves)
{
    frmTOLoading& f = window();
    picker.inPicker = PickerDriver::confirm;
    f.Command14_Click();
    ASSERT_EQ(server.count(kSave), 1);
    EXPECT_TRUE(server.last(kSave).form["menu"].startsWith("<menuliner>!줄바꿈!<mnuname>김밥 ( x1 )</mnuname>"));
    EXPECT_EQ(loads(), 1);
}

TEST_F(TakeoutMenuEditTest, AnOrderThatArrivedWithoutLinesOpensAnEmptyPicker)
{
    server.reply(kLoad, TakeoutReply("대기", {}, QString()));
    frmTOLoading& f = window();
    ASSERT_FALSE(f.Command14->isHidden());
    picker.inPicker = [&](frmMenuSelectMain& p) {
        EXPECT_EQ(p.주문수->text(), "0");
        PickerDriver::addItem(p, 0);
        PickerDriver::confirm(p);
    };
    f.Command14_Click();
    EXPECT_EQ(picker.openedWith, "");
    ASSERT_EQ(server.count(kSave), 1);
    EXPECT_EQ(server.last(kSave).form["menu"],
              Escaped({"<menuliner>", "<mnuname>김밥 ( x1 )</mnuname>", "<mnucount>1</mnucount>",
                       "<mnuprice>3000</mnuprice>", "</menuliner>"}));
}

TEST_F(TakeoutMenuEditTest, ARefusedOrUnansweredSaveSaysSoThenReloads)
{
    struct Row {
        const char* name;
        Reply reply;
        bool saved;
    };
    const Row rows[] = {
        {"success inside other text", Reply("<result>저장 성공 (1건)</result>"), true},
        {"refused", Reply("실패"), false},
        {"error page", Reply(500, "<html>error</html>"), false},
        {"no answer", Reply::Hang(), false},
        {"connection closed", Reply::Close(), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        frmTOLoading& f = window();
        server.reply(kSave, r.reply);
        picker.inPicker = [](frmMenuSelectMain& p) {
            p.SetNum_Add_Click(0);   // 김밥 2 -> 3
            PickerDriver::confirm(p);
        };
        // Only a save that gets no answer waits briefly, until it has gone out; the reload after
        // it has the whole wait, however busy the machine (a request takes its limits as it goes).
        std::optional<platform::ScopedHttpLimits> limits;
        if (r.reply.fault != Reply::Fault::None) {
            limits.emplace(shortLimits());
            whileRequested(kSave, [&limits] { limits.reset(); });
        }
        f.Command14_Click();
        EXPECT_EQ(server.count(kSave), 1);
        EXPECT_FALSE(limits.has_value());
        EXPECT_EQ(boxTexts(), r.saved ? QStringList() : QStringList({kNoAnswer}));
        EXPECT_EQ(loads(), 1);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_FALSE(f.picWait->isVisible());
        // A saved edit: the order as the server holds it. One that did not go through stays on
        // screen, and the next "메뉴수정" opens the picker on it.
        EXPECT_EQ(listed(f), r.saved ? kServerRows : kEditRows);
        EXPECT_EQ(marked(f), !r.saved);
        picker.inPicker = PickerDriver::cancel;
        f.Command14_Click();
        EXPECT_EQ(picker.openedWith,
                  r.saved ? "김밥◈1◈2◈6250◈12500◈◈맛◈매운맛◈0" : "김밥◈1◈3◈6250◈18750◈◈맛◈매운맛◈0");
        f.Unload();
    }
}

// An edit the server did not take stays the staff's: every reload of the opening shows it, and the
// next "메뉴수정" confirmed as it opens sends it again; only an answered save or an order that can
// no longer be edited gives the list back to the server's lines.
TEST_F(TakeoutMenuEditTest, AnUnsavedEditSurvivesReloadsAndTheNextConfirmSendsIt)
{
    frmTOLoading& f = window();
    server.reply(kSave, Reply(500, "<html><body>500 Internal Server Error 성공</body></html>"));
    picker.inPicker = [](frmMenuSelectMain& p) {
        p.SetNum_Add_Click(0);   // 김밥 2 -> 3
        PickerDriver::confirm(p);
    };
    f.Command14_Click();
    ASSERT_EQ(server.count(kSave), 1);
    const QString edited = server.last(kSave).form["menu"];
    EXPECT_TRUE(edited.contains("<mnucount>3</mnucount>"));
    EXPECT_EQ(boxTexts(), QStringList({kNoAnswer}));
    EXPECT_EQ(loads(), 1);
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_TRUE(marked(f));
    testenv::SaveWhereAsked(f.window()->grab().toImage(), "LOOK_TAKEOUT_UNSAVED_MENU_PNG");

    // Reloads, answered or not, and the reload of another edit, keep it.
    f.Load_포장데이터();
    EXPECT_EQ(listed(f), kEditRows);
    server.queue(kLoad, {Reply::Hang()});
    {
        // Only the requests that get no answer wait briefly; every answered one has the whole
        // wait, however busy the machine.
        platform::ScopedHttpLimits limits(shortLimits());
        f.Load_포장데이터();
    }
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_EQ(StartUp::g_SelectedOrder, kEditTokens);
    f.Load_포장데이터();
    server.reply("/Admin/toeditpay.php", "성공");
    f.Command11_Click();
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_EQ(StartUp::g_SelectedOrder, kEditTokens);

    // The next try: the picker opens on the edit, a confirm sends it unchanged.
    server.reply(kSave, "성공");
    picker.inPicker = PickerDriver::confirm;
    boxes.clear();
    f.Command14_Click();
    EXPECT_EQ(picker.openedWith, kEditTokens);
    ASSERT_EQ(server.count(kSave), 2);
    EXPECT_EQ(server.last(kSave).form["menu"], edited);
    EXPECT_EQ(server.last(kSave).form["tonum"], "42");
    EXPECT_TRUE(boxTexts().isEmpty());
    // Saved: from now on the list is the server's again.
    EXPECT_EQ(listed(f), kServerRows);
    EXPECT_FALSE(marked(f));
    EXPECT_EQ(StartUp::g_SelectedOrder, "김밥◈1◈2◈6250◈12500◈◈맛◈매운맛◈0");

    // An unsaved edit on an order that then moves on where its menu cannot be edited: the order's
    // lines show, the staff are told, and the lines stay when it comes back.
    server.reply(kSave, Reply::Hang());
    picker.inPicker = editToThree;
    {
        // The save waits briefly until it has gone out; the reload after it has the whole wait.
        std::optional<platform::ScopedHttpLimits> limits(std::in_place, shortLimits());
        whileRequested(kSave, [&limits] { limits.reset(); });
        f.Command14_Click();
        EXPECT_FALSE(limits.has_value());
    }
    EXPECT_EQ(listed(f), kEditRows);
    server.reply(kLoad, TakeoutReply("픽업"));
    boxes.clear();
    f.Load_포장데이터();
    EXPECT_TRUE(f.Command14->isHidden());
    EXPECT_EQ(listed(f), kServerRows);
    EXPECT_FALSE(marked(f));
    EXPECT_EQ(boxTexts(), QStringList{takeout_detail::UnsavedDroppedText("픽업")});
    server.reply(kLoad, TakeoutReply("접수"));
    f.Load_포장데이터();
    EXPECT_EQ(listed(f), kServerRows);

    // A new opening starts from the server's lines.
    {
        // The save gets no answer again: brief until it has gone out, the reload has the whole wait.
        std::optional<platform::ScopedHttpLimits> limits(std::in_place, shortLimits());
        whileRequested(kSave, [&limits] { limits.reset(); });
        f.Command14_Click();
        EXPECT_FALSE(limits.has_value());
    }
    EXPECT_EQ(listed(f), kEditRows);
    f.Unload();
    frmTOLoading& again = window();
    EXPECT_EQ(listed(again), kServerRows);
}

TEST_F(TakeoutMenuEditTest, SaveSendsTheEscapedTextAndTellsSuccessByTheWord)
{
    // A name with "+", "&" and "%", and an option: escaped once, by QelEncodeAA, then kept whole by
    // the envelope.
    const MenuLineText text = lib_MenuAdd::XML_Order("A+B&C 100%◈1◈2◈6000◈12000◈◈맛◈매운맛◈1000");
    const QString escaped = Escaped({"<menuliner>", "<mnuname>A플랏뚜ㅋB!123!C 100% ( x1 )</mnuname>",
                                     "<mnucount>2</mnucount>", "<mnuprice>12000</mnuprice>", "<menubrr>",
                                     "<field>맛</field>", "<submenu>매운맛</submenu>",
                                     "<subprice>플랏뚜ㅋ1,000원</subprice>", "</menubrr>", "</menuliner>"});
    EXPECT_TRUE(lib_misc::Save_메뉴(1001, text));
    const fakeshop::Request req = server.last(kSave);
    EXPECT_EQ(req.body, "ID=shop&PassWord=pw1234&tonum=1001&menu=" + QString(escaped).replace("%", "%25"));
    EXPECT_EQ(req.form["menu"], escaped);
    EXPECT_EQ(req.form["tonum"], "1001");

    // A slow answer is waited for.
    server.reply(kSave, Reply("성공").after(300));
    EXPECT_TRUE(lib_misc::Save_메뉴(7, text));

    // Answers have the whole wait, however busy the machine; only the one that never comes is
    // waited for briefly.
    const std::pair<Reply, bool> replies[] = {
        {Reply("처리성공"), true}, {Reply("실패"), false}, {Reply(""), false}, {Reply::Hang(), false},
    };
    for (const auto& [reply, saved] : replies) {
        server.reply(kSave, reply);
        std::optional<platform::ScopedHttpLimits> limits;
        if (reply.fault == Reply::Fault::Hang) limits.emplace(shortLimits());
        EXPECT_EQ(lib_misc::Save_메뉴(7, text), saved) << reply.body.toStdString();
    }
}

TEST_F(TakeoutMenuEditTest, LinesThatCannotBeReadAreNeverEditedIntoNothing)
{
    // A quantity of 0 does not convert: the order's lines are shown but cannot be held as tokens.
    server.reply(kLoad, TakeoutReply("접수", {}, MenuLine("김밥", "0", "12500")));
    frmTOLoading& f = window();
    EXPECT_EQ(f.L1->rowCount(), 1);
    EXPECT_TRUE(f.m_menuUnreadable);
    picker.inPicker = PickerDriver::confirm;
    f.Command14_Click();
    EXPECT_EQ(picker.shown, 0);
    EXPECT_EQ(server.count(kSave), 0);
    EXPECT_EQ(boxTexts(), QStringList({kNoAnswer}));
    // A reload with readable lines lets the edit run again.
    server.reply(kLoad, TakeoutReply("접수"));
    f.Load_포장데이터();
    EXPECT_FALSE(f.m_menuUnreadable);
    f.Command14_Click();
    EXPECT_EQ(picker.shown, 1);
    EXPECT_EQ(server.count(kSave), 1);
}

TEST_F(TakeoutMenuEditTest, OnlyNewAndAcceptedOrdersCanBeEdited)
{
    struct Row {
        const char* YN;
        bool editable;
    };
    const Row rows[] = {{"대기", true}, {"접수", true}, {"픽업", false}, {"준비", false}, {"완료", false}, {"취소", false}};
    picker.inPicker = PickerDriver::cancel;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        server.reply(kLoad, TakeoutReply(r.YN));
        frmTOLoading& f = window();
        EXPECT_EQ(!f.Command14->isHidden(), r.editable);
        const int before = picker.shown;
        f.Command14_Click();
        EXPECT_EQ(picker.shown - before, r.editable ? 1 : 0);
        f.Unload();
    }
    // After a load that got no answer the window knows no state: no edit.
    frmTOLoading& f = window();
    server.reply(kLoad, Reply::Hang());
    {
        // Only the load that gets no answer waits briefly.
        platform::ScopedHttpLimits limits(shortLimits());
        f.Load_포장데이터();
    }
    EXPECT_TRUE(f.Command14->isHidden());
    const int before = picker.shown;
    f.Command14_Click();
    EXPECT_EQ(picker.shown, before);
}

TEST_F(TakeoutMenuEditTest, ClicksDuringASlowSaveAreIgnored)
{
    frmTOLoading& f = window();
    server.reply(kSave, Reply("성공").after(300));
    picker.inPicker = PickerDriver::confirm;
    whileRequested(kSave, [&] {
        f.Command14_Click();
        f.Command14_Click();
    });
    f.Command14_Click();
    EXPECT_EQ(picker.shown, 1);
    EXPECT_EQ(server.count(kSave), 1);
    EXPECT_EQ(loads(), 1);
}

TEST_F(TakeoutMenuEditTest, TheCloseLabelDuringTheSaveWaitsForItsResult)
{
    frmTOLoading& f = window();
    server.reply(kSave, Reply("실패").after(300));
    picker.inPicker = editToThree;
    whileRequested(kSave, [&] { f.lblTerminate_Click(); });
    f.Command14_Click();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(server.count(kSave), 1);
    EXPECT_EQ(boxTexts(), QStringList{kNoAnswer});   // the save's result is said
    // The refused edit is the staff's: the close asks before it drops it.
    answers = {platform::vbYes};
    f.lblTerminate_Click();
    EXPECT_EQ(boxTexts(), QStringList({kNoAnswer, close_unsaved::Question}));
    EXPECT_FALSE(f.isLoaded());
}
