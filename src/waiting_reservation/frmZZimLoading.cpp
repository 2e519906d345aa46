/*
 * Builds the reservation window's controls, wires its action buttons and decides which of three
 * action panels shows. createOwnControls lays out the strips and panels, disables what needs a
 * loaded reservation, and connects the handlers last, once the pointers they use are set.
 * Load_OwnPanels then puts the date panel's choices back to their start. The action panels are
 * exclusive: showing and hiding both go through ShowActionPanel, which maps a state's panel to its
 * widget. When the controls go, ownControlsDestroyed nulls the pointers, so the same form object
 * can build them again.
 */
#include "waiting_reservation/frmZZimLoading.h"
#include "core/StartUp.h"
#include "core/lib_File.h"
#include "platform/ListView.h"
#include "platform/ProgramFolder.h"
#include "core/FormControls.h"
#include "platform/Fonts.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDateEdit>
#include <algorithm>
#include <QPixmap>
#include <QPlainTextEdit>

using namespace form_controls;
using platform::Panel;
using zzim_detail::ActionPanel;

namespace {

// A strip: its framed panel and the caption box with its caption on the left.
Panel* strip(frmZZimLoading& f, QWidget* w, int index, int labelIndex, const QString& caption, const QRect& r)
{
    // The strip's index also places its caption label, while the caption box has an index of its
    // own. Both go into fixed arrays without a range check, so index must stay within 0 to 12 and
    // labelIndex within 0 to 13.
    Panel* p = FramedPanel(w, QStringLiteral("frLayer(%1)").arg(index), r);
    auto* box = new Panel(p);
    box->setObjectName(QStringLiteral("frLabel(%1)").arg(labelIndex));
    // Inset by one pixel on the left, top and bottom so that the strip's frame stays visible: a
    // strip 49 high gets a box 47 high.
    box->setGeometry(1, 1, 112, r.height() - 2);
    box->setBackColor(QColor(246, 243, 238));
    f.frLayer[size_t(index)] = p;
    f.frLabel[size_t(labelIndex)] = box;
    // Capped at 47 so that a tall strip keeps its caption at the top: the menu strip is 194 high,
    // and min(192, 47) gives 47, the same as in a strip of 49.
    QLabel* l = Label(box, QStringLiteral("lblLabel(%1)").arg(index), caption, QRect(8, 0, 100, std::min(r.height() - 2, 47)),
                      11, true);
    l->setStyleSheet(QStringLiteral("color:#5a4a3c"));
    f.lblLabel[size_t(index)] = l;
    return p;
}

QLabel* value(QWidget* strip, const QString& name, int width)
{
    // Starts at 122, clear of the caption box that ends at 113, and is as high as a one-line
    // strip. The width has to stop short of a button in the same strip: Label5 ends at 122 + 190 =
    // 312, before Command5 at 320.
    return Label(strip, name, QString(), QRect(122, 0, width, 49), 12);
}

} // namespace

frmZZimLoading::frmZZimLoading() : DetailForm(QStringLiteral("frmZZimLoading"), detail::ReservationTraits) {}

void frmZZimLoading::createOwnControls(platform::FormWindow* w)
{
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    w->setWindowTitle(S("예약 상세보기"));
    // p is reused from strip to strip, so a control belongs to the strip made last before it, and
    // its coordinates count from that strip's corner. Moving a line past the next strip call would
    // move the control too.
    Panel* p = strip(*this, w, 0, 0, S("접수일시"), QRect(20, 75, 290, 49));
    Label3 = value(p, S("Label3"), 160);
    p = strip(*this, w, 3, 3, S("예약일시"), QRect(315, 75, 395, 49));
    Label5 = value(p, S("Label5"), 190);
    Command5 = Button(p, S("Command5"), S("수정"), QRect(320, 9, 65, 30));
    p = strip(*this, w, 1, 1, S("좌석종류"), QRect(715, 75, 290, 49));
    // The seat is saved and loaded by its position in this list, so the order of SeatEntries has
    // to agree with SeatCode.
    Combo1 = DropDown(p, S("Combo1"), zzim_detail::SeatEntries(), QRect(122, 9, 90, 30));
    Command10 = Button(p, S("Command10"), S("저장"), QRect(218, 9, 65, 30));
    p = strip(*this, w, 2, 2, S("총 예약수"), QRect(20, 130, 290, 49));
    Label7 = value(p, S("Label7"), 160);
    p = strip(*this, w, 4, 4, S("직전예약"), QRect(315, 130, 395, 49));
    Label9 = value(p, S("Label9"), 265);
    p = strip(*this, w, 5, 5, S("좌      석"), QRect(715, 130, 290, 49));
    Text1 = TextBox(p, S("Text1"), QRect(122, 10, 90, 28));
    Command2 = Button(p, S("Command2"), S("저장"), QRect(218, 9, 65, 30));
    p = strip(*this, w, 6, 6, S("고 객 명"), QRect(20, 185, 290, 49));
    Text4 = TextBox(p, S("Text4"), QRect(122, 10, 90, 28));
    Command11 = Button(p, S("Command11"), S("저장"), QRect(218, 9, 65, 30));
    p = strip(*this, w, 7, 7, S("연 락 처"), QRect(315, 185, 320, 49));
    Text5 = TextBox(p, S("Text5"), QRect(122, 10, 120, 28));
    Command12 = Button(p, S("Command12"), S("저장"), QRect(248, 9, 65, 30));
    p = strip(*this, w, 8, 8, S("모 임 명"), QRect(640, 185, 365, 49));
    Text6 = TextBox(p, S("Text6"), QRect(122, 10, 165, 28));
    Command13 = Button(p, S("Command13"), S("저장"), QRect(293, 9, 65, 30));
    p = strip(*this, w, 9, 9, S("인      원"), QRect(20, 240, 405, 49));
    Label20 = value(p, S("Label20"), 200);
    Command14 = Button(p, S("Command14"), S("수정"), QRect(333, 9, 65, 30));
    p = strip(*this, w, 10, 10, S("요청사항"), QRect(20, 295, 985, 49));
    Text7 = new QPlainTextEdit(p);
    Text7->setObjectName(S("Text7"));
    Text7->setGeometry(122, 4, 780, 41);
    Text7->setFont(BodyFont(11));
    Command15 = Button(p, S("Command15"), S("저장"), QRect(912, 9, 65, 30));
    p = strip(*this, w, 11, 11, S("위치설명"), QRect(20, 350, 985, 49));
    Text13 = TextBox(p, S("Text13"), QRect(122, 10, 780, 28));
    Command24 = Button(p, S("Command24"), S("저장"), QRect(912, 9, 65, 30));
    // The caption box goes to place 13, not 12. No strip fills frLabel[12], so code that walks the
    // array has to expect a null there.
    p = strip(*this, w, 12, 13, S("예 약 메 뉴"), QRect(20, 405, 985, 194));
    MakeMenuList(p, QRect(160, 11, 697, 173));
    menu_lines::SetupMenuLineList(L1);
    Label12 = Label(p, S("Label12"), S("합계금액"), QRect(866, 12, 115, 24), 11, true);
    Label36 = Label(p, S("Label36"), QString(), QRect(866, 40, 115, 30), 13, true);

    // Clear of the close mark at the top-right corner.
    Command23 = Button(w, S("Command23"), S("수정내역"), QRect(850, 12, 100, 36));

    // Accept or reject.
    fra수락거절 = FramedPanel(w, S("fra수락거절"), QRect(20, 605, 985, 139));
    // Fixed text that no routine changes later, so it gets no name and no member pointer.
    Label(fra수락거절, QString(), S("수락/거절 답변:"), QRect(10, 10, 118, 26));
    Text2 = TextBox(fra수락거절, S("Text2"), QRect(130, 8, 760, 28));
    Command20 = Button(fra수락거절, S("Command20"), S("상용구"), QRect(898, 8, 78, 28));
    Label(fra수락거절, QString(), S("답변을 먼저 작성후\n수락/거절을 눌러주세요."), QRect(14, 48, 300, 44));
    Check2 = CheckBox(fra수락거절, S("Check2"), S("상태 변경시 창닫기"), QPoint(14, 104));
    Command3 = Button(fra수락거절, S("Command3"), S("예약 거절"), QRect(520, 62, 220, 66));
    Command4 = Button(fra수락거절, S("Command4"), S("예약 수락"), QRect(752, 62, 224, 66));

    // Cancel or finish.
    fra취소_계산완료 = FramedPanel(w, S("fra취소_계산완료"), QRect(20, 750, 985, 139));
    Label(fra취소_계산완료, QString(), S("취소 답변:"), QRect(10, 10, 80, 26));
    Text3 = TextBox(fra취소_계산완료, S("Text3"), QRect(95, 8, 795, 28));
    Command21 = Button(fra취소_계산완료, S("Command21"), S("상용구"), QRect(898, 8, 78, 28));
    Label(fra취소_계산완료, QString(), S("취소 답변을 먼저 작성후\n취소를 눌러주세요."), QRect(14, 48, 220, 44), 10);
    Check1 = CheckBox(fra취소_계산완료, S("Check1"), S("NO SHOW 처리"), QPoint(250, 56));
    Label29 = Label(fra취소_계산완료, S("Label29"), S("NOSHOW : 0회"), QRect(250, 84, 170, 22), 10);
    Label29->setStyleSheet(S("color:#008000"));
    Check3 = CheckBox(fra취소_계산완료, S("Check3"), S("상태 변경시 창닫기"), QPoint(14, 104));
    Command6 = Button(fra취소_계산완료, S("Command6"), S("예약 취소"), QRect(520, 62, 220, 66));
    Command22 = Button(fra취소_계산완료, S("Command22"), S("계산완료"), QRect(752, 62, 224, 66));

    // Back to standby.
    fra대기 = FramedPanel(w, S("fra대기"), QRect(20, 895, 985, 139));
    Label(fra대기, QString(), S("상태를 대기상태로 변경하시려면\n버튼을 클릭하시면 됩니다."), QRect(25, 40, 450, 52));
    Command7 = Button(fra대기, S("Command7"), S("대기 상태"), QRect(520, 24, 456, 90));

    createEditPanels(w);

    // At opening only the location (and the seat-style list) can be used until a load says more.
    for (QWidget* c : std::initializer_list<QWidget*>{Text1, Text4, Text5, Text6, Text7}) c->setEnabled(false);
    // Panel buttons carry their own enabled flag, so they are switched through it instead of
    // setEnabled. Command10 is among them: a seat style can be picked before a load, but not yet
    // saved.
    for (platform::PanelButton* b : {Command2, Command5, Command10, Command11, Command12, Command13, Command14, Command15})
        b->setEnabledFlag(false);
    // The member's initial value counts for the first opening alone. Without this reset a later
    // opening would start with the answer of the one before and allow saves of boxes not yet
    // filled.
    m_found = false;
    // The order matters: Check2 becomes box 0 and Check3 box 1, the numbers their click procedures
    // pass to CloseBox_Click.
    SetCloseBoxes({Check2, Check3});
    wireEvents();
    wireEdits();
}

void frmZZimLoading::wireEvents()
{
    // The table takes the buttons' pointers as they are at this moment, so it has to run after
    // they are created. A new action button needs a row here; the field-save buttons are not in
    // this table.
    WireClicks(this, {
        {Command4, &frmZZimLoading::Command4_Click},
        {Command3, &frmZZimLoading::Command3_Click},
        {Command22, &frmZZimLoading::Command22_Click},
        {Command6, &frmZZimLoading::Command6_Click},
        {Command7, &frmZZimLoading::Command7_Click},
        {Command20, &frmZZimLoading::Command20_Click},
        {Command21, &frmZZimLoading::Command21_Click},
        {Command23, &frmZZimLoading::Command23_Click},
    });
}

// Uses the picker and both time lists without a null test, so the controls must exist by now.
void frmZZimLoading::Load_OwnPanels()
{
    // No new day before today can be picked, however long the window stays open; a reservation's
    // own earlier day is shown and kept by each load. Nothing is picked yet in this opening.
    DTPicker1->setEarliestToday();
    m_dayPicked = false;
    // Back to the first hour and minute. A load whose time cannot be read keeps what the lists
    // show, and that would otherwise be the time left from an earlier opening.
    Combo3->setCurrentIndex(0);
    Combo4->setCurrentIndex(0);
    Load_EditPanels();
}

// Gives null for None, and for the others too once the controls are gone, so callers have to allow
// for it.
platform::Panel* frmZZimLoading::actionPanel(ActionPanel p) const
{
    switch (p) {
    case ActionPanel::AcceptReject: return fra수락거절;
    case ActionPanel::CancelFinish: return fra취소_계산완료;
    case ActionPanel::Standby: return fra대기;
    case ActionPanel::None: break;
    }
    return nullptr;
}

// None maps to a null pointer, which matches none of the three panels, so all three are hidden.
void frmZZimLoading::HideActionPanels() { ShowActionPanel(ActionPanel::None); }

void frmZZimLoading::ShowActionPanel(ActionPanel p) { ShowOnly({fra수락거절, fra취소_계산완료, fra대기}, actionPanel(p)); }

bool frmZZimLoading::panelShown(ActionPanel p) const
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window around it is not on screen, and the state's panel would then seem absent.
    const Panel* panel = actionPanel(p);
    return panel && !panel->isHidden();
}

void frmZZimLoading::ownControlsDestroyed()
{
    // Covers the controls of the persons and date panels as well as those made in
    // createOwnControls. A control added to either needs its pointer nulled here, or it would
    // dangle after the window closes and pass a null test.
    frLayer.fill(nullptr);
    frLabel.fill(nullptr);
    lblLabel.fill(nullptr);
    Label3 = Label5 = Label7 = Label9 = Label12 = Label20 = Label29 = Label36 = nullptr;
    Combo1 = Combo3 = Combo4 = nullptr;
    Text1 = Text2 = Text3 = Text4 = Text5 = Text6 = Text8 = Text9 = Text10 = Text11 = Text12 = Text13 = nullptr;
    Text7 = nullptr;
    Check1 = Check2 = Check3 = nullptr;
    Command2 = Command3 = Command4 = Command5 = Command6 = Command7 = Command9 = Command10 = nullptr;
    Command11 = Command12 = Command13 = Command14 = Command15 = Command16 = Command18 = Command19 = nullptr;
    Command20 = Command21 = Command22 = Command23 = Command24 = nullptr;
    fra수락거절 = fra취소_계산완료 = fra대기 = fra인원 = fra총인원 = fra남여 = fra대소 = fra예약일시 = nullptr;
    DTPicker1 = nullptr;
    Label1 = Label8 = nullptr;
    lbl인원Close = lbl예약일시Close = nullptr;
}
