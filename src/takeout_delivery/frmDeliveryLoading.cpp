/*
 * Lays out the delivery order window and connects its controls to their handlers. Framed field
 * panels carry the order's values, a wide panel holds the menu list and the total, and two action
 * panels hold the answer boxes and state buttons. Each panel is made before the controls placed in
 * it, and the close boxes and events are set up last because they take pointers to finished
 * controls. The member pointers are good only until ownControlsDestroyed clears them.
 */
#include "takeout_delivery/frmDeliveryLoading.h"
#include "core/FormControls.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace form_controls;
using platform::Panel;
using platform::PanelButton;

namespace {

// A field panel frLayer(n) with its caption tile frLabel(n) on the left.
Panel* fieldPanel(QWidget* w, int n, const QString& caption, const QRect& r, std::array<Panel*, 12>& layers,
                  std::array<Panel*, 12>& tiles, int tileWidth = 98)
{
    // The number n indexes both arrays, so it must stay below 12. Not every slot is used: 6, 7, 9
    // and 10 stay null in both, so a loop over the arrays has to test each pointer.
    Panel* p = FramedPanel(w, QStringLiteral("frLayer(%1)").arg(n), r);
    layers[size_t(n)] = p;
    tiles[size_t(n)] = CaptionTile(p, n, caption, tileWidth);
    return p;
}

} // namespace

frmDeliveryLoading::frmDeliveryLoading() : DetailForm(QStringLiteral("frmDeliveryLoading"), detail::DeliveryTraits) {}

void frmDeliveryLoading::createOwnControls(platform::FormWindow* w)
{
    // Positions inside a field are relative to its panel. The values start at x 110, clear of the
    // 98 wide caption tile.
    Panel* p = fieldPanel(w, 0, QStringLiteral("접수일시"), QRect(70, 115, 420, 49), frLayer, frLabel);
    Label3 = Label(p, QStringLiteral("Label3"), QString(), QRect(110, 15, 297, 27), 12);

    p = fieldPanel(w, 1, QStringLiteral("결      제"), QRect(70, 175, 420, 49), frLayer, frLabel);
    // The order of the entries matters: DeliveryDetail::pay is an entry number, so 0 is "현금", 1 is
    // "카드", 2 is "기타", and -1 chooses none.
    Combo1 = DropDown(p, QStringLiteral("Combo1"), {QStringLiteral("현금"), QStringLiteral("카드"), QStringLiteral("기타")},
                      QRect(110, 8, 129, 32));
    Combo1->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 14.25));
    // The payment method is shown, never saved from here: the box takes no choice that would be
    // lost.
    Combo1->setEnabled(false);

    p = fieldPanel(w, 2, QStringLiteral("남은시간"), QRect(70, 235, 420, 59), frLayer, frLabel);
    Label7 = Label(p, QStringLiteral("Label7"), QString(), QRect(110, 10, 297, 42));
    Label7->setFont(platform::WindowFont(QStringLiteral("Mapo당인리발전소"), 21.75));
    Label7->setStyleSheet(QStringLiteral("color:rgb(255,128,0)"));

    p = fieldPanel(w, 3, QStringLiteral("예약일시"), QRect(520, 115, 420, 49), frLayer, frLabel);
    Label5 = Label(p, QStringLiteral("Label5"), QString(), QRect(110, 15, 297, 27), 12);

    p = fieldPanel(w, 4, QStringLiteral("주      소"), QRect(520, 175, 420, 59), frLayer, frLabel);
    Label9 = Label(p, QStringLiteral("Label9"), QString(), QRect(110, 10, 297, 52), 11);
    Label9->setWordWrap(true);
    // Aligned to the top so that an address too long for the label loses its last lines and keeps
    // its beginning.
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    p = fieldPanel(w, 5, QStringLiteral("요      청"), QRect(520, 245, 420, 49), frLayer, frLabel);
    // Two lines fit: a request may hold a line break.
    Label15 = Label(p, QStringLiteral("Label15"), QString(), QRect(110, 4, 297, 41), 11);
    Label15->setWordWrap(true);
    Label15->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // This panel spans both columns: from x 70, 870 wide, it ends at 940, as the right column does
    // (520 + 420). Its tile is 145 wide instead of 98, which is why the list starts at 160.
    p = fieldPanel(w, 8, QStringLiteral("포 장 메 뉴"), QRect(70, 315, 870, 199), frLayer, frLabel, 145);
    MakeMenuList(p, QRect(160, 11, 702, 176));
    menu_lines::SetupMenuLineList(L1);
    // The total's caption and amount lie within the tile's width. Made after the tile in the same
    // panel, they are stacked above it wherever they overlap.
    Label12 = Label(p, QStringLiteral("Label12"), QStringLiteral("합계금액"), QRect(8, 63, 145, 25), 11, true);
    Label12->setAlignment(Qt::AlignCenter);
    Label13 = Label(p, QStringLiteral("Label13"), QString(), QRect(8, 96, 145, 25), 14.25, true);
    Label13->setAlignment(Qt::AlignCenter);

    // The accept/reject panel and its answer row.
    fra수락거절 = FramedPanel(w, QStringLiteral("fra수락거절"), QRect(70, 535, 870, 139));
    // The answer row is a panel of its own so that it can be shown or hidden apart from the
    // buttons, as PanelsView::answerRow asks. Hiding the outer panel hides it too.
    fra수락거절답변 = new Panel(fra수락거절);
    fra수락거절답변->setObjectName(QStringLiteral("fra수락거절답변"));
    fra수락거절답변->setGeometry(3, 4, 864, 40);
    Label2 = Label(fra수락거절답변, QStringLiteral("Label2"), QStringLiteral("수락/거절 답변:"), QRect(5, 9, 118, 22));
    // PhraseTargetFor names the reply boxes by the words "Text2" and "Text3", so these object
    // names must stay in step with it.
    Text2 = TextBox(fra수락거절답변, QStringLiteral("Text2"), QRect(125, 6, 644, 27));
    Command20 = Button(fra수락거절답변, QStringLiteral("Command20"), QStringLiteral("상용구"), QRect(778, 6, 73, 25));
    Label25 = Label(fra수락거절, QStringLiteral("Label25"), QStringLiteral("답변을 먼저 작성후\n수락/거절을 눌러주세요."),
                    QRect(14, 52, 272, 49));
    Command3 = Button(fra수락거절, QStringLiteral("Command3"), QStringLiteral("배달 거절"), QRect(290, 60, 121, 57));
    Text1 = TextBox(fra수락거절, QStringLiteral("Text1"), QRect(454, 61, 120, 61));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 39.75, true));
    Label10 = Label(fra수락거절, QStringLiteral("Label10"), QStringLiteral("분"), QRect(581, 78, 41, 41), 18, true);
    Command4 = Button(fra수락거절, QStringLiteral("Command4"), QStringLiteral("배달 수락"), QRect(649, 60, 201, 57));
    Check2 = CheckBox(fra수락거절, QStringLiteral("Check2"), QStringLiteral("상태 변경시 창닫기"), QPoint(14, 104));

    // The cancel and progress panel, on the same spot (its design place is further down).
    fra취소 = FramedPanel(w, QStringLiteral("fra취소"), QRect(70, 680, 870, 139));
    // Slot 11 is filled by hand: here it is the row holding the cancel answer, not a caption tile,
    // and frLayer has no panel at 11.
    frLabel[11] = new Panel(fra취소);
    frLabel[11]->setObjectName(QStringLiteral("frLabel(11)"));
    frLabel[11]->setGeometry(3, 4, 864, 40);
    Label6 = Label(frLabel[11], QStringLiteral("Label6"), QStringLiteral("취소 답변:"), QRect(15, 9, 74, 22));
    Text3 = TextBox(frLabel[11], QStringLiteral("Text3"), QRect(90, 6, 679, 27));
    Command21 = Button(frLabel[11], QStringLiteral("Command21"), QStringLiteral("상용구"), QRect(778, 6, 73, 27));
    Label26 = Label(fra취소, QStringLiteral("Label26"), QStringLiteral("취소 답변을 먼저 작성후\n취소를 눌러주세요."),
                    QRect(10, 55, 407, 49));
    Command6 = Button(fra취소, QStringLiteral("Command6"), QStringLiteral("배달 취소"), QRect(405, 60, 145, 57));
    Command2 = Button(fra취소, QStringLiteral("Command2"), QStringLiteral("배달 출발"), QRect(557, 60, 145, 57));
    Command5 = Button(fra취소, QStringLiteral("Command5"), QStringLiteral("배달 완료"), QRect(709, 60, 145, 57));
    Check3 = CheckBox(fra취소, QStringLiteral("Check3"), QStringLiteral("상태 변경시 창닫기"), QPoint(14, 104));

    // The order is the index that CloseBox_Click takes: Check2 is 0 and Check3 is 1.
    SetCloseBoxes({Check2, Check3});
    wireEvents();
}

void frmDeliveryLoading::wireEvents()
{
    WireClicks(this, {
        {Command2, &frmDeliveryLoading::Command2_Click},
        {Command3, &frmDeliveryLoading::Command3_Click},
        {Command4, &frmDeliveryLoading::Command4_Click},
        {Command5, &frmDeliveryLoading::Command5_Click},
        {Command6, &frmDeliveryLoading::Command6_Click},
        {Command20, &frmDeliveryLoading::Command20_Click},
        {Command21, &frmDeliveryLoading::Command21_Click},
    });
    // textChanged also fires when the program sets the text, not only when staff type, so a
    // rewrite made inside Text1_Change would call it again before setText returns.
    QObject::connect(Text1, &QLineEdit::textChanged, this, [this] {
        // Qt does not support exceptions leaving a slot into its event loop, so they end here.
        try { Text1_Change(); } catch (...) {}
    });
}

void frmDeliveryLoading::ownControlsDestroyed()
{
    // Nothing is deleted here, since the widgets go with their parents. The pointers are nulled so
    // that code running after the window is gone can test them.
    frLayer.fill(nullptr);
    frLabel.fill(nullptr);
    Label3 = Label5 = Label7 = Label9 = Label15 = Label12 = Label13 = Label10 = nullptr;
    Label2 = Label6 = Label25 = Label26 = nullptr;
    Combo1 = nullptr;
    fra수락거절 = fra수락거절답변 = fra취소 = nullptr;
    Text1 = Text2 = Text3 = nullptr;
    Check2 = Check3 = nullptr;
    Command2 = Command3 = Command4 = Command5 = Command6 = Command20 = Command21 = nullptr;
}
