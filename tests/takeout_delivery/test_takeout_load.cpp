// The takeout order window's load: what a reply shows, and the load end to end.
#include "takeout_delivery/TakeoutReplies.h"
#include "takeout_delivery/frmTOLoading.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace detailtest;
using takeout_detail::ActionPanel;
using takeout_detail::ReadTakeoutDetail;

// Tests the reply reader alone, without window or server. The state word decides three things
// separately: 픽업 and 준비 keep the inputs open but no longer allow a menu edit.
TEST(TakeoutDetail, StateWordChoosesPanelInputsAndMenuEdit)
{
    struct Row { const char* YN; ActionPanel panel; bool inputs, menuEdit; };
    // The word must match whole: 대기중 begins with 대기 and still gives no panel. An unknown, empty or
    // missing word gives the same closed result.
    const Row rows[] = {
        {"대기", ActionPanel::AcceptReject, true, true},  {"접수", ActionPanel::InProgress, true, true},
        {"픽업", ActionPanel::InProgress, true, false},   {"준비", ActionPanel::InProgress, true, false},
        {"거절", ActionPanel::Closed, false, false},       {"noshow", ActionPanel::Closed, false, false},
        {"취소", ActionPanel::Closed, false, false},       {"완료", ActionPanel::Closed, false, false},
        {"대기중", ActionPanel::None, false, false},       {"", ActionPanel::None, false, false},
        {"-", ActionPanel::None, false, false},   // no YN field at all
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        const auto d = ReadTakeoutDetail(TakeoutReply(QString::fromUtf8(r.YN)));
        EXPECT_EQ(d.state.panel, r.panel);
        EXPECT_EQ(d.state.inputs, r.inputs);
        EXPECT_EQ(d.state.menuEdit, r.menuEdit);
    }
}

// Each row changes a few fields of a full reply. An empty string keeps the field but empties it,
// while "-" leaves the field out, and the reader must tell the two apart.
TEST(TakeoutDetail, PayWherePlaceAndRemainingTime)
{
    struct Row {
        const char* what;
        std::vector<std::pair<QString, QString>> changes;
        // Positions in the window's two lists; -1 selects nothing.
        int pay, where;
        QString place, remain;
    };
    // TOWhereYNs decides the place text: present but empty means 포장, missing means no text. The
    // remaining time needs both timeeffect and TODTGet, and Y adds the arrival mark: "12분전"
    // becomes "12분전 (도착)". In the last row the word timeeffect is only the value of daytimes and
    // must not be taken for the field.
    const std::vector<Row> rows = {
        {"defaults", {}, 1, 1, "매장", "12분전"},
        {"cash, takeout", {{"pay", "0"}, {"where", "포장"}}, 0, 0, "매장", "12분전"},
        {"other, drive-through", {{"pay", "2"}, {"where", "드라이브쓰루"}}, 2, 2, "매장", "12분전"},
        {"pay 3 and an unknown place select nothing", {{"pay", "3"}, {"where", "배달"}}, -1, -1, "매장", "12분전"},
        {"pay and where missing select nothing", {{"pay", "-"}, {"where", "-"}}, -1, -1, "매장", "12분전"},
        {"empty TOWhereYNs shows 포장 whatever TOWhereYN says", {{"TOWhereYNs", ""}}, 1, 1, "포장", "12분전"},
        {"TOWhereYNs missing shows nothing", {{"TOWhereYNs", "-"}}, 1, 1, "", "12분전"},
        {"arrived", {{"TODTGet", "Y"}}, 1, 1, "매장", "12분전 (도착)"},
        {"TODTGet missing", {{"TODTGet", "-"}}, 1, 1, "매장", ""},
        {"no remaining time at all", {{"timeeffect", "-"}}, 1, 1, "매장", ""},
        {"the word only elsewhere", {{"timeeffect", "-"}, {"daytimes", "timeeffect"}}, 1, 1, "매장", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto d = ReadTakeoutDetail(TakeoutReply("대기", r.changes));
        EXPECT_EQ(d.pay, r.pay);
        EXPECT_EQ(d.where, r.where);
        EXPECT_EQ(d.place, r.place);
        EXPECT_EQ(d.remain, r.remain);
    }
}

TEST(TakeoutDetail, FieldsCarAndMenu)
{
    auto d = ReadTakeoutDetail(TakeoutReply("접수"));
    EXPECT_EQ(d.mnums, "77");
    EXPECT_EQ(d.title, "홍길동");
    EXPECT_EQ(d.regdate, "2026-12-10 14:50");
    EXPECT_EQ(d.phone, "010-1234-5678");
    // The caption is part of the value, so an order without a car still shows the caption alone.
    EXPECT_EQ(d.car[0], "차량번호: 34나");
    EXPECT_EQ(d.car[1], "차량종류: SUV");
    EXPECT_EQ(d.car[2], "차랑색상: 흰색");
    // One menu line as text: two at 6250 give 12500, which the total shows with a thousands
    // separator and 원.
    EXPECT_EQ(d.tokens, "김밥◈1◈2◈6250◈12500◈◈맛◈매운맛◈0");
    EXPECT_EQ(d.lines.total, QString("12,500원"));

    // Every field starts empty: nothing of another order can stay.
    d = ReadTakeoutDetail(QStringLiteral("YN[대기]YN"));
    EXPECT_EQ(d.title, "???");
    EXPECT_EQ(d.mnums, "");
    EXPECT_EQ(d.requestname, "");
    EXPECT_EQ(d.car[2], "차랑색상: ");
    EXPECT_EQ(d.tokens, "");
    // Without menu lines there is no total at all, which differs from a total of zero.
    EXPECT_FALSE(d.lines.total.has_value());
}

// ---- end to end ----

class TakeoutLoad : public ServedDetailTest {
protected:
    // The reply must be set before opening, because the first activation already sends the load.
    frmTOLoading& opened(const QString& reply, int number = 501)
    {
        server.reply("/Admin/TOstateload.php", reply);
        return open<frmTOLoading>(number);
    }
    // isHidden looks at the panel's own flag. isVisible would also be false whenever a parent is
    // not on screen.
    static bool shown(frmTOLoading& f, int i) { return !f.frLayer[size_t(i)]->isHidden(); }
};

TEST_F(TakeoutLoad, OpensAtTheBoardsCornerLoadsOnceAndLogsBothLines)
{
    // The board is moved away from the origin so that taking over its corner can be told from a
    // default position.
    StandInBoard& board = platform::Forms::get<StandInBoard>();
    board.Load();
    board.window()->move(37, 21);
    server.reply("/Admin/TOstateload.php", TakeoutReply("대기"));
    // The checks run while the window is open as a modal one.
    frmTOLoading& f = openModal<frmTOLoading>(501, [&](frmTOLoading& w) {
        EXPECT_EQ(w.window()->pos(), QPoint(37, 21));
        EXPECT_EQ(w.window()->size(), QSize(1024, 768));
        // A child window or message box that returns activates the window again: no reload.
        w.Activate();
    });
    // Still one request after the second activation above.
    EXPECT_EQ(server.count("/Admin/TOstateload.php"), 1);
    // The raw body fixes the order of the fields, with the real password; the log below must show
    // it masked.
    EXPECT_EQ(server.last("/Admin/TOstateload.php").body, "ID=shop&PassWord=pw1234&TONum=501");
    const QStringList main = logEntries();
    // The whole log is compared, so the second activation may not write even an Enter or Quit
    // line.
    EXPECT_EQ(main, QStringList({"  [frmTOLoading→Form_Activate] Enter",
                                 "Load_포장데이터() ... " + url("/Admin/TOstateload.php") +
                                     "ID=shop&PassWord=****&TONum=501",
                                 "  [frmTOLoading→Form_Activate] Quit"}));
    EXPECT_TRUE(logEntries("_XmlHttp").contains("Load_포장데이터() ... ResponseStr:\r\n" + TakeoutReply("대기")));
    EXPECT_EQ(f.lblTitle->text(), "홍길동");
    EXPECT_FALSE(f.picWait->isVisible());
}

// The flag has to be cleared before Show, so the form is fetched directly instead of through
// opened(). Activation then writes only its Quit line, and the title keeps its starting text.
TEST_F(TakeoutLoad, OpeningWithoutFirstActivationLoadsNothing)
{
    frmTOLoading& f = platform::Forms::get<frmTOLoading>();
    f.m_FirstActivated = false;
    f.Show();
    EXPECT_EQ(server.count("/Admin/TOstateload.php"), 0);
    EXPECT_EQ(logEntries(), QStringList({"  [frmTOLoading→Form_Activate] Quit"}));
    EXPECT_EQ(f.lblTitle->text(), "???");
}

TEST_F(TakeoutLoad, ShowsTheOrderAndItsPanel)
{
    // Panel 0 stands for none: it equals none of the three indexes checked, so all three must be
    // hidden, as for the unknown word 보류.
    struct Row { const char* YN; int panel; bool inputs, menuEdit; };
    const Row rows[] = {{"대기", 10, true, true}, {"접수", 11, true, true}, {"픽업", 11, true, false},
                        {"완료", 12, false, false}, {"보류", 0, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.YN);
        frmTOLoading& f = opened(TakeoutReply(QString::fromUtf8(r.YN)));
        for (int i : {10, 11, 12}) EXPECT_EQ(shown(f, i), i == r.panel) << i;
        EXPECT_EQ(f.Text1->isEnabled(), r.inputs);
        EXPECT_EQ(f.Command2->enabledFlag(), r.inputs);
        EXPECT_EQ(f.Command5->enabledFlag(), r.inputs);
        // The menu edit button is hidden when not allowed, whereas the others stay in place and
        // are disabled.
        EXPECT_EQ(!f.Command14->isHidden(), r.menuEdit);
        f.Unload();
    }
    frmTOLoading& f = opened(TakeoutReply("접수"));
    EXPECT_EQ(f.lblTitle->text(), "홍길동");
    EXPECT_EQ(f.Label9->text(), "홍길동");
    EXPECT_EQ(f.Label3->text(), "2026-12-10 14:50");
    EXPECT_EQ(f.Label5->text(), "15:30");
    EXPECT_EQ(f.Label11->text(), "010-1234-5678");
    EXPECT_EQ(f.Label19->text(), "12가3456");
    EXPECT_EQ(f.lbl드라이브쓰루[2]->text(), "차랑색상: 흰색");
    EXPECT_EQ(f.Label16->text(), "매장");
    EXPECT_EQ(f.Combo1->currentText(), "카드");
    EXPECT_EQ(f.Combo2->currentText(), "매장");
    EXPECT_EQ(f.Label7->text(), "12분전");
    EXPECT_EQ(f.회원번호, "77");
    // The menu text is also put into the shared g_SelectedOrder, so it has to follow each load.
    EXPECT_EQ(StartUp::g_SelectedOrder, "김밥◈1◈2◈6250◈12500◈◈맛◈매운맛◈0");
    ASSERT_EQ(f.L1->rowCount(), 2);
    EXPECT_EQ(f.L1->cell(0, 2), "12,500원");
    EXPECT_EQ(f.Label13->text(), "12,500원");
    EXPECT_EQ(f.m_AutoCancelTO, 0);
    EXPECT_FALSE(f.Check2->isChecked());
}

// What comes from the order is replaced as a whole, even by nothing, while the three texts typed
// by the staff survive.
TEST_F(TakeoutLoad, AReloadReplacesEveryOrderFieldAndKeepsTypedTexts)
{
    frmTOLoading& f = opened(TakeoutReply("접수"));
    f.Text1->setText("메세지");
    f.Text2->setText("수락");
    f.Text3->setText("취소");
    // A selected row makes sure that the list can be emptied while it has a selection.
    f.L1->selectRow(0);
    // Another order whole, every field it may leave out left out and the others empty.
    server.reply("/Admin/TOstateload.php",
                 TakeoutReply("대기",
                              {{"mnums", ""}, {"requestname", ""}, {"regdate", ""}, {"daytimes", ""}, {"phone", ""},
                               {"CARnumber", ""}, {"tocarNumber", "-"}, {"tocarKind", "-"}, {"tocarColor", "-"},
                               {"TOWhereYN", ""}, {"pay", ""}, {"timeeffect", "-"}, {"TODTGet", "-"}, {"where", ""}},
                              ""));
    f.Load_포장데이터();
    EXPECT_FALSE(f.waitingForServer());
    EXPECT_EQ(f.lblTitle->text(), "");
    EXPECT_EQ(f.회원번호, "");
    // The object name in the message tells which label kept its old text.
    for (QLabel* l : {f.Label3, f.Label5, f.Label9, f.Label11, f.Label19, f.Label7, f.Label16, f.Label13})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    EXPECT_EQ(f.lbl드라이브쓰루[0]->text(), "차량번호: ");
    EXPECT_EQ(f.Combo1->currentIndex(), -1);
    EXPECT_EQ(f.Combo2->currentIndex(), -1);
    EXPECT_EQ(f.L1->rowCount(), 0);
    // Text left here would still describe the earlier order after the list itself is empty.
    EXPECT_EQ(StartUp::g_SelectedOrder, "");
    EXPECT_EQ(f.Text1->text(), "메세지");
    EXPECT_EQ(f.Text2->text(), "수락");
    EXPECT_EQ(f.Text3->text(), "취소");
    EXPECT_TRUE(shown(f, 10));
    // An order with nearly every field empty is still a valid answer and raises no error.
    EXPECT_TRUE(boxes.empty());
}

// After a failed reload the fields stay readable, but the state may have changed, so the panels,
// inputs and menu edit are withdrawn.
TEST_F(TakeoutLoad, NoAnswerKeepsTheFieldsHidesTheActionsAndSaysSoOnce)
{
    platform::ScopedHttpLimits limits(shortLimits());
    frmTOLoading& f = opened(TakeoutReply("접수"));
    f.Text3->setText("취소 사유");
    forget();
    // The first load has to succeed with the standing reply; the failure is queued for the reload
    // alone.
    server.queue("/Admin/TOstateload.php", {fakeshop::Reply::Close()});
    f.Load_포장데이터();
    EXPECT_EQ(f.lblTitle->text(), "홍길동");
    EXPECT_EQ(f.회원번호, "77");
    EXPECT_EQ(f.Label13->text(), "12,500원");
    EXPECT_EQ(f.Text3->text(), "취소 사유");
    for (int i : {10, 11, 12}) EXPECT_FALSE(shown(f, i)) << i;
    EXPECT_TRUE(f.Command14->isHidden());
    EXPECT_FALSE(f.Command2->enabledFlag());
    // Equality with a list of one also catches a second message for the same failure.
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    // A click on a hidden panel's button sends nothing.
    f.Command6_Click();
    // The handler is called directly, so it must check for itself that the action is still
    // offered.
    EXPECT_EQ(server.count("/Admin/TOstatechangeYN.php"), 0);
}

// With no earlier load to fall back on, the window shows its starting title and no panel, and the
// failure is told once.
TEST_F(TakeoutLoad, NoAnswerAtOpeningSaysSoOnce)
{
    platform::ScopedHttpLimits limits(shortLimits());
    server.reply("/Admin/TOstateload.php", fakeshop::Reply::Hang());
    frmTOLoading& f = open<frmTOLoading>(9);
    EXPECT_EQ(boxTexts(), QStringList({"error! 재시도해주세요."}));
    EXPECT_EQ(f.lblTitle->text(), "???");
    for (int i : {10, 11, 12}) EXPECT_FALSE(shown(f, i)) << i;
}

TEST_F(TakeoutLoad, GarbageAndHugeRepliesGiveASaneWindow)
{
    // The YN markers are in the wrong order and the second is never closed, so no state may be
    // read from them. The menu tags are cut off as well.
    const QString garbage = QStringLiteral("<html><body>500 Internal Server Error ]YN[ YN[ <menuliner><mnuname>");
    frmTOLoading& f = opened(garbage);
    EXPECT_EQ(f.lblTitle->text(), "???");
    for (int i : {10, 11, 12}) EXPECT_FALSE(shown(f, i)) << i;
    f.Unload();

    // The reply starts without menu lines; copies of one line are then added until it passes 5 ×
    // 1024 × 1024 QString characters.
    QString huge = TakeoutReply("대기", {}, QString());
    const QString line = MenuLine("라면", "1", "4000");
    while (huge.size() < 5 * 1024 * 1024) huge += line;
    frmTOLoading& g = opened(huge);
    EXPECT_TRUE(shown(g, 10));
    // A lower bound is enough to show that the long list was not dropped. The title check confirms
    // that the fields ahead of it were still read.
    EXPECT_GT(g.L1->rowCount(), 1000);
    EXPECT_EQ(g.lblTitle->text(), "홍길동");
}
