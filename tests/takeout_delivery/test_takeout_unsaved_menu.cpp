// A menu edit the takeout window could not save is the staff's: shown with a mark in every fill of
// the window until the server holds it, blocking every change that would end the order's editing
// ("계산 완료" above all), asked about at every close, and dropped (said once) when the order has
// moved on where its menu cannot be edited.
#include "takeout_delivery/ServedMenuEdit.h"
#include "core/CloseUnsaved.h"
#include "core/lib_INI.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QLineEdit>

using namespace detailtest;
using fakeshop::Reply;

namespace {
class TakeoutUnsavedMenuTest : public TakeoutMenuEditTest {};
} // namespace

// A save the shop never answers, then a reload it never answers either: the edit is on screen,
// marked, and "계산 완료" charges nothing on it; answered reloads with the old lines keep it so; one
// that holds the edit (the shop booked the save late) gives the order back to the server's lines.
TEST_F(TakeoutUnsavedMenuTest, AnEditWithoutAnAnswerStaysMarkedUntilTheServerHoldsIt)
{
    frmTOLoading& f = window();
    server.reply(kState, "성공");
    server.reply(kSave, Reply::Hang());
    server.queue(kLoad, {Reply::Hang()});
    picker.inPicker = editToThree;
    {
        // Only the two requests that get no answer wait briefly; every answered one has the whole
        // wait, however busy the machine.
        platform::ScopedHttpLimits limits(shortLimits());
        f.Command14_Click();
    }
    ASSERT_EQ(server.count(kSave), 1);
    EXPECT_EQ(loads(), 1);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_TRUE(marked(f));
    EXPECT_TRUE(f.lbl메뉴미저장.label()->isVisible());
    EXPECT_EQ(f.lbl메뉴미저장.label()->text(), takeout_detail::UnsavedMarkText);
    // The mark takes its place above the list, which gives up that height: no line hides under it.
    EXPECT_LE(f.lbl메뉴미저장.label()->geometry().bottom(), f.L1->geometry().top());
    EXPECT_GE(f.lbl메뉴미저장.label()->geometry().top(), 11);
    f.Command5_Click();
    EXPECT_EQ(server.count(kState), 0);

    // Answered, with the lines the server held before: the edit and its mark stay, and "계산 완료",
    // offered again, is refused, said and logged as not sent.
    f.Load_포장데이터();
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_TRUE(marked(f));
    ASSERT_TRUE(f.Command5->enabledFlag());
    boxes.clear();
    f.Command5_Click();
    EXPECT_EQ(server.count(kState), 0);
    EXPECT_EQ(boxTexts(), QStringList{takeout_detail::UnsavedRefusal});
    EXPECT_TRUE(logEntries().contains("frmTOLoading→Command5_Click ... <보내지 않음>: 메뉴 수정이 저장되지 않음"));
    EXPECT_EQ(StartUp::g_SelectedOrder, kEditTokens);

    // The shop booked the save after all and gives back what it was sent: the mark goes, the order
    // is the server's, and "계산 완료" goes out with its total.
    server.reply(kLoad, TakeoutReply("접수", {}, server.last(kSave).form["menu"]));
    f.Load_포장데이터();
    EXPECT_FALSE(marked(f));
    EXPECT_FALSE(f.m_unsavedMenu.has_value());
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_EQ(f.m_orderTotal, "18,750원");
    EXPECT_TRUE(logEntries().contains("frmTOLoading→Load_포장데이터 ... 저장되지 않았던 메뉴 수정이 서버에 있음"));
    boxes.clear();
    answers = {platform::vbNo};
    f.Command5_Click();
    EXPECT_EQ(server.count(kState), 1);
    EXPECT_EQ(server.last(kState).form["YNt"], "finish");
    EXPECT_EQ(boxTexts(), QStringList{"적립을 하시겠습니까?"});
}

// The server's lines count as the edit's when the save would write the same text: names with their
// count marks, quantities, line prices and options; not the unit price, which is never sent. A
// number counts by its value, however the server writes it.
TEST_F(TakeoutUnsavedMenuTest, TheServerHoldsTheEditWhenItsLinesWriteTheSameMenu)
{
    struct Row {
        const char* name;
        QString menu;
        bool holds;
    };
    const QString spicy = detailtest::Group("맛", {{"매운맛", "+0원"}});
    const Row rows[] = {
        {"as sent", MenuLine("김밥 ( x1 )", "3", "18750", spicy), true},
        {"without the count mark", MenuLine("김밥", "3", "18750", spicy), true},
        {"option price written plainly", MenuLine("김밥", "3", "18750", detailtest::Group("맛", {{"매운맛", "0원"}})), true},
        {"the old quantity", MenuLine("김밥", "2", "12500", spicy), false},
        {"line price with grouping commas", MenuLine("김밥", "3", "18,750", spicy), true},
        {"line price with a decimal point", MenuLine("김밥", "3", "18750.0", spicy), true},
        {"quantity with a decimal point", MenuLine("김밥", "3.0", "18750", spicy), true},
        {"another line price", MenuLine("김밥", "3", "18000", spicy), false},
        {"another line price with grouping commas", MenuLine("김밥", "3", "18,000", spicy), false},
        {"without the option", MenuLine("김밥", "3", "18750"), false},
        {"another option", MenuLine("김밥", "3", "18750", detailtest::Group("맛", {{"순한맛", "+0원"}})), false},
        {"a line more", MenuLine("김밥", "3", "18750", spicy) + MenuLine("라면", "1", "4000"), false},
        {"no lines", QString(), false},
        {"lines that do not read", MenuLine("김밥", "0", "18750", spicy), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const takeout_detail::TakeoutDetail d = takeout_detail::ReadTakeoutDetail(TakeoutReply("접수", {}, r.menu));
        EXPECT_EQ(takeout_detail::HoldsEdit(d, kEditTokens), r.holds);
    }
}

// While the mark stands, every change after which the order's menu can no longer be edited sends
// nothing, says why and logs it as not sent; the accept (the order stays editable) and the pickup-
// time request go out, and the edit stays marked through their reloads.
TEST_F(TakeoutUnsavedMenuTest, WhileTheMarkStandsNothingEndsTheOrdersEditing)
{
    struct Row {
        const char* YN;
        void (frmTOLoading::*click)();
        const char* procedure;
        QString path;   // where an allowed click goes; "" for a refused one
    };
    const Row rows[] = {
        {"대기", &frmTOLoading::Command3_Click, "Command3_Click", {}},
        {"접수", &frmTOLoading::Command2_Click, "Command2_Click", {}},
        {"접수", &frmTOLoading::Command9_Click, "Command9_Click", {}},
        {"접수", &frmTOLoading::Command6_Click, "Command6_Click", {}},
        {"접수", &frmTOLoading::Command5_Click, "Command5_Click", {}},
        {"대기", &frmTOLoading::Command4_Click, "Command4_Click", kState},
        {"접수", &frmTOLoading::Command15_Click, "Command15_Click", "/Admin/TOTimeEditAdmin.php"},
    };
    server.reply(kState, "성공");
    server.reply("/Admin/TOTimeEditAdmin.php", "성공");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.procedure);
        server.reply(kLoad, TakeoutReply(r.YN));
        frmTOLoading& f = withUnsavedEdit();
        f.Text3->setText("재료 소진");
        (f.*r.click)();
        const QString refused = QStringLiteral("frmTOLoading→") + r.procedure + " ... <보내지 않음>: 메뉴 수정이 저장되지 않음";
        if (r.path.isEmpty()) {
            EXPECT_EQ(server.count(kState), 0);
            EXPECT_EQ(boxTexts(), QStringList{takeout_detail::UnsavedRefusal});
            EXPECT_TRUE(logEntries().contains(refused));
            EXPECT_EQ(loads(), 0);
        } else {
            EXPECT_EQ(server.count(r.path), 1);
            EXPECT_TRUE(boxTexts().isEmpty());
            EXPECT_FALSE(logEntries().contains(refused));
            EXPECT_EQ(loads(), 1);
        }
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(listed(f), kEditRows);
        EXPECT_TRUE(marked(f));
        f.Unload();
    }
}

// An answered load that shows the order where its menu cannot be edited drops the edit, says so
// once and logs what was dropped; a load that names no state the window knows keeps it.
TEST_F(TakeoutUnsavedMenuTest, AnOrderThatCanNoLongerBeEditedDropsTheEditAndSaysSoOnce)
{
    struct Row {
        const char* YN;
        bool dropped;
    };
    const Row rows[] = {{"픽업", true}, {"준비", true}, {"완료", true}, {"취소", true}, {"거절", true},
                        {"noshow", true}, {"대기", false}, {"접수", false}, {"보류", false}, {"-", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        frmTOLoading& f = withUnsavedEdit();
        server.reply(kLoad, TakeoutReply(r.YN));
        f.Load_포장데이터();
        f.Load_포장데이터();
        const QString said = takeout_detail::UnsavedDroppedText(r.YN);
        EXPECT_EQ(boxTexts(), r.dropped ? QStringList{said} : QStringList());
        EXPECT_EQ(listed(f), r.dropped ? kServerRows : kEditRows);
        EXPECT_EQ(marked(f), !r.dropped);
        EXPECT_EQ(logEntries().contains(QStringLiteral("frmTOLoading→Load_포장데이터 ... 저장되지 않은 메뉴 수정을 취소함 (") +
                                        r.YN + "):\r\n" + kEditTokens),
                  r.dropped);
        f.Unload();
        server.reply(kLoad, TakeoutReply("접수"));
    }
    // Finished with the edit's lines: the server took it, nothing was dropped.
    frmTOLoading& f = withUnsavedEdit();
    server.reply(kLoad, TakeoutReply("완료", {}, kEditHeld));
    f.Load_포장데이터();
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_FALSE(marked(f));
}

// A close while the mark stands asks one question, No by default (the mark says what is not
// saved): No keeps the window with the edit, Yes closes and logs what was dropped. The end of the
// run asks nothing.
TEST_F(TakeoutUnsavedMenuTest, ACloseAsksWhileTheMarkStands)
{
    const QString dropped = close_unsaved::UnsavedLine("frmTOLoading", "TONum=42 메뉴: " + kEditTokens);
    frmTOLoading& f = withUnsavedEdit();
    answers = {platform::vbNo};
    f.lblTerminate_Click();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(boxTexts(), QStringList{close_unsaved::Question});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(boxes[0].defaultNo);
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_TRUE(marked(f));
    EXPECT_FALSE(testenv::ReadLog(QString()).contains("저장하지 않고 닫음"));
    // The window system's close is the same close.
    answers = {platform::vbYes};
    EXPECT_TRUE(f.Close());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(logEntries().contains(dropped));
    EXPECT_EQ(server.count(kSave), 0);

    // Nothing unsaved: the close asks nothing.
    frmTOLoading& plain = window();
    plain.lblTerminate_Click();
    EXPECT_FALSE(plain.isLoaded());
    EXPECT_TRUE(boxTexts().isEmpty());

    // The end of the run: nobody to answer, the edit goes to the log.
    frmTOLoading& ending = withUnsavedEdit();
    EXPECT_TRUE(ending.Close(platform::CloseCause::EndOfRun));
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_TRUE(logEntries().contains(dropped));
}

// The close after a state change ("상태 변경시 창닫기") is a close too: with the mark standing it
// asks, and No shows the order's new state in the window instead.
TEST_F(TakeoutUnsavedMenuTest, TheCloseAfterAStateChangeAsksWhileTheMarkStands)
{
    lib_INI::WriteINI("Set", "AutoCancelTO", "1", path("Quenal.cfg"));
    server.reply(kState, "성공");
    server.reply("/Admin/TOTimeEditAdmin.php", "성공");
    server.reply(kLoad, TakeoutReply("대기"));
    frmTOLoading& f = withUnsavedEdit();
    server.reply(kLoad, TakeoutReply("접수"));
    answers = {platform::vbNo};
    f.Command4_Click();
    EXPECT_EQ(server.count(kState), 1);
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(boxTexts(), QStringList{close_unsaved::Question});
    EXPECT_EQ(loads(), 1);
    EXPECT_FALSE(f.picWait->isVisible());
    EXPECT_FALSE(f.frLayer[11]->isHidden());
    EXPECT_EQ(listed(f), kEditRows);
    EXPECT_TRUE(marked(f));
    answers = {platform::vbYes};
    f.Command15_Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(loads(), 1);
}
