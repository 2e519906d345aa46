/*
 * Builds the takeout order window and controls which of its parts can be used. createOwnControls
 * lays out the fields, lists and panels, hides the three action panels and wires the buttons last.
 * Load_OwnPanels puts the window back to "no order known"; showFound then opens or greys the
 * edits, and ShowActionPanel brings up the one action panel that fits the state. When the controls
 * are destroyed, ownControlsDestroyed clears the pointers, which the null checks in the other
 * methods rely on.
 */
#include "takeout_delivery/frmTOLoading.h"
#include "core/FormControls.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using platform::Panel;
using platform::PanelButton;
using namespace form_controls;

namespace {

// The row of a panel that holds its text box and phrase button.
Panel* answerRow(QWidget* panel, int index)
{
    // The row carries the number of the panel it lies in, so frLabel(10) belongs to frLayer(10).
    // Positions of the box and button inside it are relative to this row, not to the panel.
    auto* row = new Panel(panel);
    row->setObjectName(QStringLiteral("frLabel(%1)").arg(index));
    row->setGeometry(3, 4, 864, 40);
    return row;
}

} // namespace

frmTOLoading::frmTOLoading() : DetailForm(QStringLiteral("frmTOLoading"), detail::TakeoutTraits) {}

// Child controls are placed relative to their parent, so each panel is made before what lies on
// it. Array slots that get no panel here keep their nullptr.
void frmTOLoading::createOwnControls(platform::FormWindow* w)
{
    Label3 = Field(w, QStringLiteral("접수일시"), QRect(70, 65, 515, 49), QStringLiteral("Label3"));
    Label9 = Field(w, QStringLiteral("고 객 명"), QRect(70, 120, 270, 49), QStringLiteral("Label9"));
    Label11 = Field(w, QStringLiteral("전화번호"), QRect(70, 175, 270, 49), QStringLiteral("Label11"));
    Label19 = Field(w, QStringLiteral("차량번호"), QRect(70, 230, 270, 49), QStringLiteral("Label19"));
    Label5 = Field(w, QStringLiteral("예약일시"), QRect(595, 120, 345, 49), QStringLiteral("Label5"));
    Label7 = Field(w, QStringLiteral("남은시간"), QRect(595, 230, 345, 49), QStringLiteral("Label7"));

    Panel* drive = FramedPanel(w, QStringLiteral("fra드라이브쓰루"), QRect(350, 120, 235, 159));
    Label(drive, QString(), QStringLiteral("드라이브쓰루"), QRect(10, 6, 200, 26), 11, true);
    // The three lines start at 40, 76 and 112; the last ends at 142, inside the panel's height of
    // 159.
    for (int i = 0; i < 3; ++i)
        lbl드라이브쓰루[size_t(i)] = Label(drive, QStringLiteral("lbl드라이브쓰루(%1)").arg(i), QString(),
                                        QRect(14, 40 + i * 36, 215, 30), 11);

    frLayer[4] = FramedPanel(w, QStringLiteral("frLayer(4)"), QRect(595, 65, 345, 49));
    Label(frLayer[4], QString(), QStringLiteral("포장여부"), QRect(10, 0, 92, 49), 11, true);
    // The order of the entries is part of the contract: TakeoutDetail::where is an index into this
    // list, with 0 for "포장", 1 for "매장" and 2 for "드라이브쓰루". Reordering them here alone would show
    // the wrong place.
    Combo2 = DropDown(frLayer[4], QStringLiteral("Combo2"),
                      {QStringLiteral("포장"), QStringLiteral("매장"), QStringLiteral("드라이브쓰루")}, QRect(110, 9, 137, 30));
    Command12 = Button(frLayer[4], QStringLiteral("Command12"), QStringLiteral("수정"), QRect(259, 9, 65, 30));

    frLayer[6] = FramedPanel(w, QStringLiteral("frLayer(6)"), QRect(595, 175, 345, 49));
    Label(frLayer[6], QString(), QStringLiteral("결제방법"), QRect(10, 0, 92, 49), 11, true);
    // Same rule as for the place list: the payment values "0", "1" and "2" select the entries by
    // position.
    Combo1 = DropDown(frLayer[6], QStringLiteral("Combo1"),
                      {QStringLiteral("현금"), QStringLiteral("카드"), QStringLiteral("기타")}, QRect(110, 9, 129, 30));
    Command11 = Button(frLayer[6], QStringLiteral("Command11"), QStringLiteral("수정"), QRect(259, 9, 65, 30));

    // The menu panel: its caption tile on the left, the total, the place and the menu edit under
    // it, the list to the right.
    Panel* menu = FramedPanel(w, QStringLiteral("frLayer(8)"), QRect(70, 285, 870, 199));
    frLayer[8] = menu;
    frLabel[8] = CaptionTile(menu, 8, QStringLiteral("포장 메뉴"), 145);
    // The list has to exist before its columns are set up and before the unsaved mark is attached
    // to it in the lines below.
    MakeMenuList(menu, QRect(160, 11, 702, 176));
    menu_lines::SetupMenuLineList(L1);
    lbl메뉴미저장.create(L1, B1, QStringLiteral("lbl메뉴미저장"), takeout_detail::UnsavedMarkText);
    // This caption never changes, so no member keeps it; the amount itself goes into Label13 below
    // it.
    QLabel* sum = Label(menu, QStringLiteral("Label12"), QStringLiteral("합계금액"), QRect(8, 48, 145, 22), 11, true);
    sum->setAlignment(Qt::AlignCenter);
    Label13 = Label(menu, QStringLiteral("Label13"), QString(), QRect(8, 70, 145, 28), 14, true);
    Label13->setAlignment(Qt::AlignCenter);
    Label16 = Label(menu, QStringLiteral("Label16"), QStringLiteral("포장"), QRect(8, 100, 145, 44), 18, true);
    Label16->setAlignment(Qt::AlignCenter);
    Label16->setStyleSheet(QStringLiteral("color:#0000C0"));   // &HC00000: blue
    Command14 = Button(menu, QStringLiteral("Command14"), QStringLiteral("메뉴수정"), QRect(8, 150, 145, 41));
    // Hidden until a loaded state allows the menu to be edited.
    Command14->hide();

    // The message panel is not one of the action panels: it stays shown whatever the state, and
    // its send button is greyed through showFound instead.
    frLayer[9] = FramedPanel(w, QStringLiteral("frLayer(9)"), QRect(70, 490, 870, 114));
    frLabel[9] = answerRow(frLayer[9], 9);
    Text1 = TextBox(frLabel[9], QStringLiteral("Text1"), QRect(10, 6, 761, 27));
    Command8 = Button(frLabel[9], QStringLiteral("Command8"), QStringLiteral("상용구"), QRect(778, 6, 73, 25));
    Label15 = Label(frLayer[9], QStringLiteral("Label15"), QStringLiteral("긴급 안내 메세지 입니다."), QRect(10, 64, 400, 26));
    Command10 = Button(frLayer[9], QStringLiteral("Command10"), QStringLiteral("메세지 전달"), QRect(442, 52, 417, 52));

    // The accept/reject panel.
    frLayer[10] = FramedPanel(w, QStringLiteral("frLayer(10)"), QRect(70, 610, 870, 139));
    frLabel[10] = answerRow(frLayer[10], 10);
    Label2 = Label(frLabel[10], QStringLiteral("Label2"), QStringLiteral("수락/거절 답변:"), QRect(5, 9, 118, 22));
    Text2 = TextBox(frLabel[10], QStringLiteral("Text2"), QRect(125, 6, 644, 27));
    Command20 = Button(frLabel[10], QStringLiteral("Command20"), QStringLiteral("상용구"), QRect(778, 6, 73, 25));
    Label25 = Label(frLayer[10], QStringLiteral("Label25"), QStringLiteral("답변을 먼저 작성후\n수락/거절을 눌러주세요."),
                    QRect(14, 52, 300, 44));
    Command3 = Button(frLayer[10], QStringLiteral("Command3"), QStringLiteral("포장 거절"), QRect(414, 62, 217, 57));
    Command4 = Button(frLayer[10], QStringLiteral("Command4"), QStringLiteral("포장 수락"), QRect(638, 62, 217, 57));
    // Check3 on the in-progress panel offers the same choice, since only one of the two panels is
    // in view at a time.
    Check2 = CheckBox(frLayer[10], QStringLiteral("Check2"), QStringLiteral("상태 변경시 창닫기"), QPoint(14, 104));

    // The in-progress panel.
    frLayer[11] = FramedPanel(w, QStringLiteral("frLayer(11)"), QRect(70, 610, 870, 139));
    frLabel[11] = answerRow(frLayer[11], 11);
    Label6 = Label(frLabel[11], QStringLiteral("Label6"), QStringLiteral("취소 답변:"), QRect(15, 9, 74, 22));
    Text3 = TextBox(frLabel[11], QStringLiteral("Text3"), QRect(90, 6, 679, 27));
    Command21 = Button(frLabel[11], QStringLiteral("Command21"), QStringLiteral("상용구"), QRect(778, 6, 73, 27));
    Label26 = Label(frLayer[11], QStringLiteral("Label26"), QStringLiteral("취소 답변을 먼저 작성후\n취소를 눌러주세요."),
                    QRect(10, 55, 200, 44), 10);
    Check1 = CheckBox(frLayer[11], QStringLiteral("Check1"), QStringLiteral("NO SHOW 처리"), QPoint(214, 60));
    Label29 = Label(frLayer[11], QStringLiteral("Label29"), QStringLiteral("NOSHOW : 0회"), QRect(214, 92, 170, 22), 10);
    Label29->setStyleSheet(QStringLiteral("color:#008000"));
    // The five buttons share one row with gaps of 5: for example the first runs from 394 to 486
    // and the next starts at 491. The last ends at 859, inside the width of 870, so another button
    // needs the others narrowed.
    Command6 = Button(frLayer[11], QStringLiteral("Command6"), QStringLiteral("포장 취소"), QRect(394, 60, 92, 57));
    Command9 = Button(frLayer[11], QStringLiteral("Command9"), QStringLiteral("준비 완료"), QRect(491, 60, 92, 57));
    Command2 = Button(frLayer[11], QStringLiteral("Command2"), QStringLiteral("포장 픽업"), QRect(588, 60, 92, 57));
    Command15 = Button(frLayer[11], QStringLiteral("Command15"), QStringLiteral("픽업시간\n요     청"), QRect(685, 60, 77, 57));
    Command5 = Button(frLayer[11], QStringLiteral("Command5"), QStringLiteral("계산 완료"), QRect(767, 60, 92, 57));
    Check3 = CheckBox(frLayer[11], QStringLiteral("Check3"), QStringLiteral("상태 변경시 창닫기"), QPoint(14, 104));

    // The back-to-waiting panel.
    frLayer[12] = FramedPanel(w, QStringLiteral("frLayer(12)"), QRect(70, 610, 870, 114));
    Label28 = Label(frLayer[12], QStringLiteral("Label28"),
                    QStringLiteral("취소/거절상태를 대기상태로 변경하시려면\n버튼을 클릭하시면 됩니다."), QRect(25, 29, 450, 52));
    Command7 = Button(frLayer[12], QStringLiteral("Command7"), QStringLiteral("대기 상태"), QRect(505, 12, 353, 88));

    // No action may be offered before a load has told the order's state.
    for (int i : {10, 11, 12}) frLayer[size_t(i)]->hide();
    // The position in this list is the number the click handlers pass to CloseBox_Click: 0 for
    // Check2, 1 for Check3. Keep both in step.
    SetCloseBoxes({Check2, Check3});
    // Comes last because the table in wireEvents copies the button pointers as they are at that
    // moment; a button created later would be wired as null.
    wireEvents();
}

void frmTOLoading::wireEvents()
{
    // A new button needs a row here as well as its creation. The two close boxes are not in the
    // table; they are handed over through SetCloseBoxes.
    WireClicks(this, {
        {Command2, &frmTOLoading::Command2_Click},
        {Command3, &frmTOLoading::Command3_Click},
        {Command4, &frmTOLoading::Command4_Click},
        {Command5, &frmTOLoading::Command5_Click},
        {Command6, &frmTOLoading::Command6_Click},
        {Command7, &frmTOLoading::Command7_Click},
        {Command9, &frmTOLoading::Command9_Click},
        {Command8, &frmTOLoading::Command8_Click},
        {Command10, &frmTOLoading::Command10_Click},
        {Command11, &frmTOLoading::Command11_Click},
        {Command12, &frmTOLoading::Command12_Click},
        {Command14, &frmTOLoading::Command14_Click},
        {Command15, &frmTOLoading::Command15_Click},
        {Command20, &frmTOLoading::Command20_Click},
        {Command21, &frmTOLoading::Command21_Click},
    });
}

// Run for a new opening, so nothing of the previous order carries over: an unsaved menu edit or an
// old total left here would be shown, or handed on, for another order.
void frmTOLoading::Load_OwnPanels()
{
    showFound(false);
    m_unsavedMenu.reset();
    m_orderTotal.clear();
}

void frmTOLoading::showFound(bool found)
{
    // The flag and the look of the controls change together, so what is greyed is also what the
    // window regards as not known.
    m_found = found;
    // Until then the lists and their "수정" offer nothing (greyed): a choice made on an order the
    // window never showed would overwrite the server's. The message button waits for it too.
    for (QWidget* c : std::initializer_list<QWidget*>{Combo1, Combo2})
        if (c) c->setEnabled(found);
    // These buttons are greyed through their own flag rather than QWidget::setEnabled, so a
    // handler that has to respect it must ask enabledFlag.
    for (PanelButton* b : {Command10, Command11, Command12})
        if (b) b->setEnabledFlag(found);
}

void frmTOLoading::HideActionPanels() { ShowActionPanel(takeout_detail::ActionPanel::None); }

// The enum value doubles as the index into frLayer: InProgress is 11 and picks frLayer[11]. A new
// panel kind needs a matching slot, and a place in both lists below.
void frmTOLoading::ShowActionPanel(takeout_detail::ActionPanel panel)
{
    for (int i : {10, 11, 12})
        if (Panel* p = frLayer[size_t(i)]) p->move(70, 610);
    // None has the value 0, which is no panel; passing nullptr on leaves all three hidden.
    Panel* shown = panel == takeout_detail::ActionPanel::None ? nullptr : frLayer[size_t(panel)];
    ShowOnly({frLayer[10], frLayer[11], frLayer[12]}, shown);
    // The three overlap at the same spot, so the shown one is brought to the front.
    if (shown) shown->raise();
}

bool frmTOLoading::panelShown(takeout_detail::ActionPanel p) const
{
    const Panel* panel = frLayer[size_t(p)];
    // isHidden looks at the panel's own state, not at whether the whole window is on screen, so a
    // panel still counts as shown while its window is not. After the controls are destroyed the
    // slot is null and the answer is false.
    return p != takeout_detail::ActionPanel::None && panel && !panel->isHidden();
}

// The widgets are gone when this runs, so the pointers are only cleared, not deleted. A control
// added in createOwnControls and kept in a member must be cleared here too, or a later null check
// would let a dangling pointer through.
void frmTOLoading::ownControlsDestroyed()
{
    frLayer.fill(nullptr);
    frLabel.fill(nullptr);
    Label3 = Label9 = Label11 = Label19 = Label5 = Label7 = Label13 = Label16 = nullptr;
    // The mark keeps its own reference to its widget and has to be told separately.
    lbl메뉴미저장.destroyed();
    Label2 = Label6 = Label15 = Label25 = Label26 = Label28 = Label29 = nullptr;
    lbl드라이브쓰루.fill(nullptr);
    Combo1 = Combo2 = nullptr;
    Text1 = Text2 = Text3 = nullptr;
    Check1 = Check2 = Check3 = nullptr;
    Command2 = Command3 = Command4 = Command5 = Command6 = Command7 = Command8 = Command9 = nullptr;
    Command10 = Command11 = Command12 = Command14 = Command15 = Command20 = Command21 = nullptr;
}
