/*
 * Builds the window that shows one waiting entry, wires its buttons and prepares it for each
 * opening. createOwnControls creates the field rows, the menu list and the cancel and state
 * panels, and keeps pointers to them for the load and the button handlers. Load_OwnPanels relies
 * on those controls: it resets what belongs to the previous opening and reads whether seats are
 * given here, which decides if the seat and payment controls appear. showPanels and panelsShown
 * treat the cancel and state panels as one unit, and ownControlsDestroyed clears the pointers when
 * the controls go.
 */
#include "waiting_reservation/frmWaitLoading.h"
#include "core/StartUp.h"
#include "core/ConfigFile.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "core/FormControls.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using platform::Panel;
using platform::PanelButton;
using namespace form_controls;

frmWaitLoading::frmWaitLoading() : DetailForm(QStringLiteral("frmWaitLoading"), detail::WaitingTraits) {}

void frmWaitLoading::createOwnControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("웨이팅 상세보기"));
    cmd수정 = Button(w, QStringLiteral("cmd수정"), QStringLiteral("수정"), QRect(815, 8, 105, 40));

    // One row per captioned field: index is the slot in frLayer, and into points at the member
    // that receives the value label.
    struct FieldRow {
        int index;
        const char* caption;
        QRect r;
        const char* name;
        QLabel** into;
    };
    // The rows follow the layout and not the index: 5 and 9 stand to the right of 2 on the same
    // line. With 6, 8 and 11 filled further down, slots 7 and 10 of frLayer stay null, so code
    // that walks the array has to test each pointer.
    const FieldRow fields[] = {
        {0, "접수일시", QRect(70, 65, 420, 49), "Label3", &Label3},
        {1, "고 객 명", QRect(70, 120, 420, 49), "Label9", &Label9},
        {2, "전화번호", QRect(70, 175, 320, 49), "Label11", &Label11},
        {5, "지난시간", QRect(395, 175, 270, 49), "Label13", &Label13},
        {3, "인     원", QRect(520, 65, 420, 49), "Label5", &Label5},
        {4, "합석여부", QRect(520, 120, 420, 49), "Label7", &Label7},
        {9, "좌     석", QRect(670, 175, 270, 49), "lbl좌석", &lbl좌석},
    };
    for (const FieldRow& f : fields) {
        const QString panel = QStringLiteral("frLayer(%1)").arg(f.index);
        *f.into = Field(w, QString::fromUtf8(f.caption), f.r, QString::fromUtf8(f.name));
        // Field hands back the value label, and the row is reached as its parent. The cast is
        // unchecked: it holds only while Field puts that label directly on a Panel.
        frLayer[size_t(f.index)] = static_cast<Panel*>((*f.into)->parentWidget());
        frLayer[size_t(f.index)]->setObjectName(panel);
    }

    frLayer[8] = FramedPanel(w, QStringLiteral("frLayer(8)"), QRect(70, 230, 870, 199));
    Label(frLayer[8], QString(), QStringLiteral("웨이팅 메뉴"), QRect(10, 10, 140, 26), 11, true)
        ->setStyleSheet(QStringLiteral("color:#5a4a3c"));
    Label(frLayer[8], QString(), QStringLiteral("합계금액"), QRect(10, 120, 140, 24), 11, true);
    Label14 = Label(frLayer[8], QStringLiteral("Label14"), QString(), QRect(10, 146, 145, 30), 14, true);
    MakeMenuList(frLayer[8], QRect(160, 11, 702, 176));
    // Has to follow MakeMenuList, as L1 is the list being set up.
    menu_lines::SetupMenuLineList(L1);

    // The cancel panel.
    frLayer[11] = FramedPanel(w, QStringLiteral("frLayer(11)"), QRect(70, 440, 870, 139));
    // The controls on the strip are placed from the strip's corner, which is itself at (3, 4):
    // Text3 at x 90 lies at 93 in the cancel panel.
    auto* strip = new Panel(frLayer[11]);
    strip->setObjectName(QStringLiteral("frLabel(11)"));
    strip->setGeometry(3, 4, 864, 40);
    Label(strip, QString(), QStringLiteral("취소 답변:"), QRect(15, 9, 74, 22));
    Text3 = TextBox(strip, QStringLiteral("Text3"), QRect(90, 6, 679, 27));
    Command31 = Button(strip, QStringLiteral("Command31"), QStringLiteral("상용구"), QRect(778, 6, 73, 27));
    Label(frLayer[11], QString(), QStringLiteral("취소 답변을 먼저 작성후\n취소를 눌러주세요."), QRect(10, 55, 200, 44), 10);
    chk노쇼처리 = CheckBox(frLayer[11], QStringLiteral("chk노쇼처리"), QStringLiteral("NO SHOW 처리"), QPoint(250, 60));
    Label29 = Label(frLayer[11], QStringLiteral("Label29"), QStringLiteral("NOSHOW : 0회"), QRect(250, 92, 170, 22), 10);
    Label29->setStyleSheet(QStringLiteral("color:#008000"));
    Command6 = Button(frLayer[11], QStringLiteral("Command6"), QStringLiteral("웨이팅 취소"), QRect(638, 60, 217, 57));

    // The state panel.
    frLayer[6] = FramedPanel(w, QStringLiteral("frLayer(6)"), QRect(70, 590, 870, 139));
    Label(frLayer[6], QString(), QStringLiteral("현재상태 : "), QRect(14, 12, 100, 30), 12, true);
    Label17 = Label(frLayer[6], QStringLiteral("Label17"), QStringLiteral("안내"), QRect(114, 8, 260, 38), 16, true);
    Label17->setStyleSheet(QStringLiteral("color:#C00000"));
    chk상태변경시_창닫기 = CheckBox(frLayer[6], QStringLiteral("chk상태변경시_창닫기"), QStringLiteral("상태 변경시 창닫기"),
                                 QPoint(14, 104));
    cmd안내 = Button(frLayer[6], QStringLiteral("cmd안내"), QStringLiteral("안내"), QRect(300, 70, 120, 57));
    Command9 = Button(frLayer[6], QStringLiteral("Command9"), QStringLiteral("호출"), QRect(425, 70, 120, 57));
    cmd입장완료 = Button(frLayer[6], QStringLiteral("cmd입장완료"), QStringLiteral("입장 완료"), QRect(550, 70, 150, 57));
    // The seat caption and box share this panel so that one setVisible call shows or hides both.
    // It ends at 22 + 40 = 62, just above the button row at 70.
    fra좌석 = new Panel(frLayer[6]);
    fra좌석->setObjectName(QStringLiteral("fra좌석"));
    fra좌석->setGeometry(550, 22, 150, 40);
    Label(fra좌석, QString(), QStringLiteral("좌석 : "), QRect(4, 6, 50, 27));
    txt좌석 = TextBox(fra좌석, QStringLiteral("txt좌석"), QRect(54, 6, 92, 27));
    // The order matters: Load_OwnPanels selects index 0, so each opening starts on cash.
    cob계산방법 = DropDown(frLayer[6], QStringLiteral("cob계산방법"), {QStringLiteral("현금"), QStringLiteral("카드")},
                          QRect(715, 26, 145, 30));
    cmd계산완료 = Button(frLayer[6], QStringLiteral("cmd계산완료"), QStringLiteral("계산완료"), QRect(715, 70, 145, 57));

    // The box is first in this list, matching the 0 that chk상태변경시_창닫기_Click passes to
    // CloseBox_Click. wireEvents connects only the buttons and leaves this checkbox out.
    SetCloseBoxes({chk상태변경시_창닫기});
    wireEvents();
}

void frmWaitLoading::wireEvents()
{
    // The table copies the button pointers as they are at this moment, so it has to run after all
    // of them have been created.
    WireClicks(this, {
        {Command9, &frmWaitLoading::Command9_Click},
        {cmd안내, &frmWaitLoading::cmd안내_Click},
        {cmd입장완료, &frmWaitLoading::cmd입장완료_Click},
        {cmd계산완료, &frmWaitLoading::cmd계산완료_Click},
        {Command6, &frmWaitLoading::Command6_Click},
        {Command31, &frmWaitLoading::Command31_Click},
        {cmd수정, &frmWaitLoading::cmd수정_Click},
    });
}

void frmWaitLoading::Load_OwnPanels()
{
    // With the title dropped, the first load of this opening takes the board's title anew.
    // Otherwise a reply without a name would show the title of an entry opened earlier.
    m_openerTitle.reset();
    cob계산방법->setCurrentIndex(0);
    // The close setting itself is read by the frame; the seat setting only here.
    m_WaittingTableYN = QStringLiteral("N");
    // Without a settings object the "N" set above stands, and the window opens without seat and
    // payment controls.
    if (StartUp::g_Settings)
        m_WaittingTableYN = StartUp::g_Settings->ReadValue(QStringLiteral("Set"), QStringLiteral("WaittingTableYN"),
                                                           QStringLiteral("N"));
    // Only an exact "Y" counts; "y" or an empty value hides the controls. cmd입장완료 does not depend
    // on the setting, so entry can be recorded either way.
    const bool seats = m_WaittingTableYN == QStringLiteral("Y");
    fra좌석->setVisible(seats);
    cmd계산완료->setVisible(seats);
    cob계산방법->setVisible(seats);
    // A seat typed for the previous entry must not be carried over to this one.
    txt좌석->clear();
}

// True only when both panels exist and neither is hidden. isHidden looks at the panel's own flag,
// whereas isVisible would also be false while the window around it is not shown.
bool frmWaitLoading::panelsShown() const
{
    return frLayer[6] && frLayer[11] && !frLayer[6]->isHidden() && !frLayer[11]->isHidden();
}

// The null test lets this run before the controls exist or after ownControlsDestroyed, when it
// does nothing.
void frmWaitLoading::showPanels(bool on)
{
    for (int i : {6, 11})
        if (Panel* p = frLayer[size_t(i)]) p->setVisible(on);
}

// Each pointer to a control that createOwnControls stores in this class has to be cleared here
// too, or it would dangle after the controls are destroyed. The title and the seat setting are
// left alone, since Load_OwnPanels sets both again.
void frmWaitLoading::ownControlsDestroyed()
{
    frLayer.fill(nullptr);
    Label3 = Label9 = Label11 = Label13 = Label5 = Label7 = lbl좌석 = Label14 = Label17 = Label29 = nullptr;
    Text3 = txt좌석 = nullptr;
    chk노쇼처리 = chk상태변경시_창닫기 = nullptr;
    cob계산방법 = nullptr;
    fra좌석 = nullptr;
    cmd수정 = Command31 = Command6 = cmd안내 = Command9 = cmd입장완료 = cmd계산완료 = nullptr;
}
