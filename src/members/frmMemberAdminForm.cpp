/*
 * Builds the member administration window: a search box and member list on the left, a panel of
 * one member's details on the right. createOwnControls makes both panels when a window is created
 * and connects the two handlers, the search button and a double click on a list row.
 * ownControlsDestroyed drops the pointers when that window goes, because the form object lives on
 * and may get another one. Form_Load then readies each opening: icon, the frame's own load,
 * position, title, and an empty member choice.
 */
#include "members/frmMemberAdminForm.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <algorithm>

namespace {

// The panels below use fixed coordinates inside this 1024 by 768 size: the detail panel ends at x
// 1008 and both panels end at y 751. A smaller size would cut them off.
const server_form::Frame kFrame{QSize(1024, 768), QStringLiteral("0404.gif"), 170, 960, QString(), false};
const QColor kDarkGrey(80, 80, 80);

QFont mapo(double points, bool bold = false) { return platform::WindowFont(QStringLiteral("Mapo당인리발전소"), points, bold); }

platform::PanelButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& r,
                              double points = 11.25)
{
    platform::PanelButton* b = form_controls::Button(parent, name, caption, r);
    b->setFont(mapo(points));
    return b;
}

// A caption or value of the detail panel: centred, dark grey.
QLabel* greyLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r, double points)
{
    QLabel* l = form_controls::Label(parent, name, text, r);
    l->setFont(mapo(points));
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color:#505050"));
    return l;
}

// A label left on Qt's automatic text format would render a value that looks like markup, so a
// name typed with tags would lose them. Plain text shows each character.
QLabel* valueLabel(QWidget* parent, const QString& name, const QRect& r, double points)
{
    QLabel* l = greyLabel(parent, name, QString(), r, points);
    l->setTextFormat(Qt::PlainText);   // shown as the server sent it
    return l;
}

// The widths of the list's phone and sex columns at the font the list really has. The shop's own
// font draws a phone number in 121 pixels; a wider fallback would cut every number short, so the
// phone column widens to the longest number (four digits in each group) and the sex column, whose
// "남" or "여" needs little room, gives the same width back: the columns still fit beside the
// scroll bar and the window keeps its size.
struct ListWidths {
    // Widths in pixels. They share 212, normally 121 for the phone and 91 for the sex.
    int phone, sex;
};
// Measures with the list's current font, so the font has to be set before this is called.
ListWidths FittedWidths(const QAbstractItemView* list)
{
    const QFontMetrics fm(list->font());
    // The room a cell leaves around its text, as the style draws it, and a little air.
    const int around = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 6;
    // With a focus margin of 2, around is 2 * (2 + 1) + 6 = 12. If the digits then measure 130,
    // the phone column becomes 142 instead of 121.
    const int phone = std::max(121, fm.horizontalAdvance(QStringLiteral("0000-0000-0000")) + around);
    // The sex column gives up what the phone column gained: at 142 it becomes 91 - 21 = 70. It
    // stops shrinking at the width of its own heading, and from there on the two together exceed
    // 212.
    const int sex = std::max(91 - (phone - 121), fm.horizontalAdvance(QStringLiteral("성별")) + around);
    return {phone, sex};
}

} // namespace

frmMemberAdminForm::frmMemberAdminForm() : ServerForm(QStringLiteral("frmMemberAdminForm"), kFrame) {}

// Both panels must exist before the loop at the end, which dereferences the buttons they create.
// The search button is not in that loop and stays usable.
void frmMemberAdminForm::createOwnControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("회원 관리"));
    w->setFont(mapo(11.25));
    createSearchPanel(w);
    createDetailPanel(w);
    // The buttons without an action are shown disabled, so that none invites a click that does
    // nothing.
    for (platform::PanelButton* b : {Command8, Command12, Command5, Command2, Command3, Command4, Command6, Command7,
                                     Command9, Command10, Command13, Command11})
        b->setEnabledFlag(false);
}

void frmMemberAdminForm::createSearchPanel(platform::FormWindow* w)
{
    Frame1 = form_controls::WhitePanel(w, QStringLiteral("Frame1"), QRect(15, 70, 529, 681));
    Command8 = button(Frame1, QStringLiteral("Command8"), QStringLiteral("회원추가"), QRect(7, 10, 145, 49), 18);
    Command12 = button(Frame1, QStringLiteral("Command12"), QStringLiteral("전체검색"), QRect(403, 20, 101, 41), 14.25);

    frLabel[0] = form_controls::FramedPanel(Frame1, QStringLiteral("frLabel(0)"), QRect(7, 70, 513, 60));
    Text1 = form_controls::TextBox(frLabel[0], QStringLiteral("Text1"), QRect(15, 14, 375, 33));
    Text1->setFont(mapo(14.25));
    cmd검색 = button(frLabel[0], QStringLiteral("cmd검색"), QStringLiteral("검색"), QRect(397, 8, 101, 41), 14.25);
    // Each new window has a new button, so this connects once per window and a click never runs
    // the search twice. Qt does not support exceptions leaving a handler into its event loop, so
    // they end here.
    QObject::connect(cmd검색, &platform::PanelButton::clicked, this, [this] {
        try { cmd검색_Click(); } catch (...) {}
    });

    L1 = new platform::ListView(Frame1);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(7, 137, 513, 529);
    L1->setFont(platform::WindowFont(QStringLiteral("굴림"), 12, true));
    // Taken after setFont, since the widths depend on the list's real font.
    const ListWidths widths = FittedWidths(L1);
    // A column of no width: its cells can hold a value the staff do not see. The visible columns
    // therefore start at index 1, with the name.
    L1->addColumn(QStringLiteral("0"), 0);
    L1->addColumn(QStringLiteral("고객명"), 153);
    L1->addColumn(QStringLiteral("전화번호"), widths.phone, platform::ListView::Align::Center);
    // The visible columns add up to 153 + 212 + 121 = 486 of the list's 513 pixels, which leaves
    // 27 for the scroll bar and the border.
    L1->addColumn(QStringLiteral("생년월일"), 121, platform::ListView::Align::Center);
    L1->addColumn(QStringLiteral("성별"), widths.sex, platform::ListView::Align::Center);
    QObject::connect(L1, &platform::ListView::rowDoubleClicked, this, [this] {
        try { L1_DblClick(); } catch (...) {}
    });
}

void frmMemberAdminForm::createDetailPanel(platform::FormWindow* w)
{
    Frame2 = form_controls::WhitePanel(w, QStringLiteral("Frame2"), QRect(549, 70, 459, 681));

    frLabel[1] = form_controls::FramedPanel(Frame2, QStringLiteral("frLabel(1)"), QRect(10, 10, 439, 46));
    lblLabel[12] = form_controls::Label(frLabel[1], QStringLiteral("lblLabel(12)"), QStringLiteral("회원정보"),
                                        QRect(0, 0, 439, 46));
    lblLabel[12]->setFont(mapo(18));
    lblLabel[12]->setAlignment(Qt::AlignCenter);

    // The top rows: name, sex and birthday, then the phone.
    const std::pair<QLabel**, QRect> boxes[] = {{&lbl이름, QRect(10, 70, 121, 43)},
                                               {&lbl성별, QRect(135, 70, 121, 43)},
                                               {&lbl생일, QRect(260, 70, 121, 43)},
                                               {&lbl전화, QRect(10, 115, 371, 43)}};
    // Paired with the boxes above by index, so both arrays and the loop's bound of 4 must change
    // together.
    const QString boxNames[] = {QStringLiteral("lbl이름"), QStringLiteral("lbl성별"), QStringLiteral("lbl생일"),
                                QStringLiteral("lbl전화")};
    for (int i = 0; i < 4; ++i) {
        const QRect r = boxes[i].second;
        // Slots 0 and 1 hold the search row and the panel's title, so the four boxes take frLabel
        // 2 to 5. The memo and the check boxes follow in 6 and 7.
        frLabel[std::size_t(i) + 2] = form_controls::FramedPanel(Frame2, QStringLiteral("frLabel(%1)").arg(i + 2), r);
        *boxes[i].first = valueLabel(frLabel[std::size_t(i) + 2], boxNames[i], QRect(0, 0, r.width(), r.height()), 14.25);
    }
    Command5 = button(Frame2, QStringLiteral("Command5"), QStringLiteral("정 보\r\n수 정"), QRect(385, 70, 65, 88));

    // The tiles: a caption strip over the value.
    struct Tile {
        const char* caption;
        // The address of the form's member, through which the loop stores the label it creates.
        QLabel** value;
        const char* name;
    };
    const Tile tiles[] = {{"총 포인트", &lbl총포인트, "lbl총포인트"},   {"SNS 적립", &lblSNS적립, "lblSNS적립"},
                          {"추천적립", &Label11, "Label11"},            {"소멸포인트", &lbl소멸포인트, "lbl소멸포인트"},
                          {"구매 포인트", &lbl구매포인트, "lbl구매포인트"}, {"최초방문", &lbl최초방문, "lbl최초방문"},
                          {"최종방문", &lbl최종방문, "lbl최종방문"},     {"총 방문수", &Label21, "Label21"},
                          {"보유 쿠폰", &lbl보유쿠폰, "lbl보유쿠폰"},     {"소멸 쿠폰", &lbl소멸쿠폰, "lbl소멸쿠폰"},
                          {"회원등급", &lbl회원등급, "lbl회원등급"}};
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        // Four tiles to a row, 110 apart across and 75 down. Tile 5 is column 1 of row 1, at x 120
        // and y 245. The last, tile 10, ends at y 388, just above the memo at 400; a fourth row
        // would run into it.
        const QRect r(10 + int(i % 4) * 110, 170 + int(i / 4) * 75, 108, 68);
        platform::Panel* tile = form_controls::FramedPanel(Frame2, QStringLiteral("frLayer(%1)").arg(i), r);
        frLayer[i] = tile;
        auto* strip = new platform::Panel(tile);
        strip->setGeometry(0, 0, 108, 27);
        strip->setBackColor(QColor(242, 242, 242));
        // The tiles fill lblLabel 0 to 10; 11 is the memo's caption and 12 the panel's title, so a
        // twelfth tile would overwrite one of them.
        lblLabel[i] = greyLabel(strip, QStringLiteral("lblLabel(%1)").arg(i), QString::fromUtf8(tiles[i].caption),
                                QRect(0, 0, 108, 27), 11.25);
        *tiles[i].value = valueLabel(tile, QString::fromUtf8(tiles[i].name), QRect(0, 35, 108, 27), 12.75);
    }

    frLabel[6] = form_controls::FramedPanel(Frame2, QStringLiteral("frLabel(6)"), QRect(10, 400, 439, 83));
    lblLabel[11] = greyLabel(frLabel[6], QStringLiteral("lblLabel(11)"), QStringLiteral("메 모"), QRect(5, 5, 65, 73), 11.25);
    txt메모 = new QPlainTextEdit(frLabel[6]);
    txt메모->setObjectName(QStringLiteral("txt메모"));
    txt메모->setGeometry(75, 5, 358, 73);
    txt메모->setFont(platform::WindowFont(QStringLiteral("굴림"), 9.75, true));
    // A scroll bar that is always there keeps the line width the same for short and long memos.
    txt메모->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    frLabel[7] = form_controls::FramedPanel(Frame2, QStringLiteral("frLabel(7)"), QRect(10, 490, 439, 46));
    const std::pair<QCheckBox**, const char*> checks[] = {
        {&Check1, "인스타"}, {&Check2, "페이스북"}, {&Check3, "블로그"}, {&Check4, "기타"}};
    for (std::size_t i = 0; i < std::size(checks); ++i) {
        // Object names count from 1 while the index counts from 0: Check1 is the first entry.
        QCheckBox* c = form_controls::CheckBox(frLabel[7], QStringLiteral("Check%1").arg(i + 1),
                                               QString::fromUtf8(checks[i].second), QPoint(35 + int(i) * 94, 10));
        c->resize(89, 27);
        // Shown, never changed here.
        c->setEnabled(false);
        *checks[i].first = c;
    }

    // The left edges of three button columns: each button is 143 wide with a gap of 5, so 10 + 143
    // + 5 = 158.
    const int lefts[] = {10, 158, 306};
    Command2 = button(Frame2, QStringLiteral("Command2"), QStringLiteral("포인트 증정"), QRect(lefts[0], 550, 143, 41));
    Command3 = button(Frame2, QStringLiteral("Command3"), QStringLiteral("포인트 구매"), QRect(lefts[1], 550, 143, 41));
    Command4 = button(Frame2, QStringLiteral("Command4"), QStringLiteral("쿠폰 증정"), QRect(lefts[2], 550, 143, 41));
    Command6 = button(Frame2, QStringLiteral("Command6"), QStringLiteral("보유 쿠폰"), QRect(lefts[0], 597, 143, 33));
    Command7 = button(Frame2, QStringLiteral("Command7"), QStringLiteral("보유 포인트"), QRect(lefts[1], 597, 143, 33));
    Command9 = button(Frame2, QStringLiteral("Command9"), QStringLiteral("적립 하기"), QRect(lefts[2], 595, 143, 33));
    Command10 = button(Frame2, QStringLiteral("Command10"), QStringLiteral("문자전송"), QRect(lefts[0], 635, 143, 33));
    Command13 = button(Frame2, QStringLiteral("Command13"), QStringLiteral("내역"), QRect(lefts[1], 635, 143, 33));
    Command11 = button(Frame2, QStringLiteral("Command11"), QStringLiteral("회원탈퇴"), QRect(lefts[2], 635, 143, 33));
}

// Only forgets the widgets and deletes nothing, as Qt deletes children with their parent. A
// control added to either panel needs its pointer cleared here too, or it would dangle until the
// next window is built.
void frmMemberAdminForm::ownControlsDestroyed()
{
    Frame1 = Frame2 = nullptr;
    Text1 = nullptr;
    cmd검색 = nullptr;
    L1 = nullptr;
    lbl이름 = lbl성별 = lbl생일 = lbl전화 = nullptr;
    lbl총포인트 = lblSNS적립 = Label11 = lbl소멸포인트 = lbl구매포인트 = lbl최초방문 = lbl최종방문 = Label21 = nullptr;
    lbl보유쿠폰 = lbl소멸쿠폰 = lbl회원등급 = nullptr;
    txt메모 = nullptr;
    Check1 = Check2 = Check3 = Check4 = nullptr;
    Command8 = Command12 = Command5 = Command2 = Command3 = Command4 = nullptr;
    Command6 = Command7 = Command9 = Command10 = Command13 = Command11 = nullptr;
    frLayer.fill(nullptr);
    frLabel.fill(nullptr);
    lblLabel.fill(nullptr);
}

void frmMemberAdminForm::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    eh.on(1, [&] { window()->setWindowIcon(server_form::BoardIcon()); });
    // Size, the board's corner, the skin or plain backdrop, the wait picture (hidden for good: no
    // request of this window shows it).
    ServerForm::Form_Load();
    // Runs after the frame's load, which sets the size that centring depends on. The centre of the
    // screen is the fallback when the board's corner cannot be used.
    eh.on(2, [&] {
        if (!server_form::PlaceAtBoardCorner(window())) platform::CentreOnScreen(window());
    });
    // Also after the frame's load, which prepares the wait picture; hiding it earlier could be
    // undone.
    eh.on(3, [&] {
        // The window's caption is its title.
        lblTitle->setText(QStringLiteral("회원 관리"));
        picWait->hide();
        Frame2->show();
        // The form object outlives its windows: a new opening chooses afresh.
        선택회원번호.clear();
    });
}
