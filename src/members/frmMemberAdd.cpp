/*
 * Builds and runs the member registration window, which opens narrow with only the phone row and
 * can be widened to show the registration panel, the level table and the past savings.
 * createOwnControls makes the widgets and ends by wiring their signals to the handlers; Form_Load
 * then resets the state and sets the opening look. Reveal switches to the wide layout. Button
 * presses pass through CMD_Click, which picks the action by index. The control pointers are
 * members that ownControlsDestroyed clears, so handlers may use them only while the window exists.
 */
#include "members/frmMemberAdd.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "core/Log.h"
#include "members/MemberControls.h"
#include "platform/ClickLabel.h"
#include "platform/KeyFilter.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/Fonts.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

using namespace form_controls;
using member_controls::CaptionedRow;
using platform::Panel;

namespace {

const server_form::Frame kFrame{QSize(1024, 768), QStringLiteral("0404.gif"), 151, 956,
                                QStringLiteral("frmTOLoading"), false};
// The narrow width ends exactly at the right edge of the dividing line, which stands at x 460 and
// is 5 px wide.
constexpr int kNarrow = 465, kWide = 1024, kHeight = 768;

QLineEdit* CentredBox(QWidget* parent, const QString& name, const QRect& r)
{
    QLineEdit* t = TextBox(parent, name, r);
    t->setAlignment(Qt::AlignCenter);
    return t;
}

} // namespace

frmMemberAdd::frmMemberAdd() : ServerForm(QStringLiteral("frmMemberAdd"), kFrame) {}

// Each rectangle is relative to the control's own parent, so moving a row moves what stands on it.
// The object names carry the index of the array slot, and some controls are looked up by name.
void frmMemberAdd::createOwnControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("회원추가"));

    // The phone row.
    frLayer[8] = FramedPanel(w, QStringLiteral("frLayer(8)"), QRect(15, 65, 433, 52));
    txt번호 = TextBox(frLayer[8], QStringLiteral("txt번호"), QRect(15, 8, 241, 35));
    txt번호->setFont(BodyFont(15.75));
    CMD[0] = member_controls::PanelButton(frLayer[8], 0, QStringLiteral("번호조회"), QRect(265, 8, 153, 35));

    // The registration panel and its rows.
    frLayer[0] = FramedPanel(w, QStringLiteral("frLayer(0)"), QRect(15, 125, 433, 628));
    // Everything made under this panel shows and hides with it: Form_Load hides it and Reveal
    // shows it again.
    Panel* panel = frLayer[0];
    frLayer[1] = CaptionedRow(panel, QStringLiteral("frLayer(1)"), QRect(15, 15, 405, 42), QStringLiteral("고 객 명"), 1);
    txt고객명 = TextBox(frLayer[1], QStringLiteral("txt고객명"), QRect(105, 6, 291, 29));

    frLayer[2] = CaptionedRow(panel, QStringLiteral("frLayer(2)"), QRect(15, 65, 405, 57), QStringLiteral("생년월일"), 2);
    txt생년월일 = CentredBox(frLayer[2], QStringLiteral("txt생년월일"), QRect(105, 6, 121, 27));
    // Radio buttons exclude only others under the same parent. This pair sits on row 2 and the
    // pair Option1 and Option2 on row 3, so a choice in one leaves the other alone.
    Option3 = OptionButton(frLayer[2], QStringLiteral("Option3"), QStringLiteral("양력"), QPoint(255, 6));
    Option4 = OptionButton(frLayer[2], QStringLiteral("Option4"), QStringLiteral("음력"), QPoint(311, 6));
    Option3->setChecked(true);
    Label1[1] = Label(frLayer[2], QStringLiteral("Label1(1)"), QStringLiteral("예시: 19901231 (정확하게 입력)"),
                      QRect(110, 38, 290, 17), 9.75, true);

    frLayer[3] = CaptionedRow(panel, QStringLiteral("frLayer(3)"), QRect(15, 130, 405, 42), QStringLiteral("성      별"), 3);
    Option1 = OptionButton(frLayer[3], QStringLiteral("Option1"), QStringLiteral("남성"), QPoint(110, 7));
    Option2 = OptionButton(frLayer[3], QStringLiteral("Option2"), QStringLiteral("여성"), QPoint(170, 7));
    Option1->setChecked(true);
    Check6 = CheckBox(frLayer[3], QStringLiteral("Check6"), QStringLiteral("포인트선물가능"), QPoint(254, 7));

    frLayer[4] = CaptionedRow(panel, QStringLiteral("frLayer(4)"), QRect(15, 180, 405, 72), QStringLiteral("회원등급"), 4,
                              QPoint(6, 6), 60);
    Combo1 = DropDown(frLayer[4], QStringLiteral("Combo1"), {}, QRect(105, 6, 233, 35));
    Combo1->setFont(BodyFont(15.75));
    Check5 = CheckBox(frLayer[4], QStringLiteral("Check5"), QStringLiteral("등급유지"), QPoint(105, 42));

    frLayer[5] = CaptionedRow(panel, QStringLiteral("frLayer(5)"), QRect(15, 260, 405, 87), QStringLiteral("메      모"), 5);
    Text8 = new QPlainTextEdit(frLayer[5]);
    Text8->setObjectName(QStringLiteral("Text8"));
    Text8->setGeometry(105, 6, 296, 73);
    Text8->setFont(BodyFont(9.75));
    Text8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The empty caption makes CaptionedRow leave out the caption box, which frees the left side of
    // the row for the check boxes.
    frLayer[6] = CaptionedRow(panel, QStringLiteral("frLayer(6)"), QRect(15, 355, 405, 42), QString(), 6);
    Check1 = CheckBox(frLayer[6], QStringLiteral("Check1"), QStringLiteral("인스타"), QPoint(20, 7));
    Check2 = CheckBox(frLayer[6], QStringLiteral("Check2"), QStringLiteral("페이스북"), QPoint(108, 7));
    Check3 = CheckBox(frLayer[6], QStringLiteral("Check3"), QStringLiteral("블로그"), QPoint(212, 7));
    Check4 = CheckBox(frLayer[6], QStringLiteral("Check4"), QStringLiteral("기타"), QPoint(300, 7));

    // The caption height is given here because the default would be 82 - 10 = 72 px and would
    // cover the amount caption at y 52; with 37 the box ends at y 42.
    frLayer[7] = CaptionedRow(panel, QStringLiteral("frLayer(7)"), QRect(15, 405, 405, 82), QStringLiteral("바로적립"), 7,
                              QPoint(6, 5), 37);
    // CaptionedRow returns only the row, so its caption label is found by the object name given
    // there. If that name changes, the lookup fails and the caption quietly keeps the common grey
    // look.
    if (auto* caption = frLayer[7]->findChild<QLabel*>(QStringLiteral("lblLabel(7)"))) {
        caption->setFont(BodyFont(15.75, true));
        caption->setStyleSheet(QStringLiteral("color:#0000ff"));
    }
    Label9 = Label(frLayer[7], QStringLiteral("Label9"), QString(), QRect(107, 15, 257, 25), 11);
    Label9->setStyleSheet(QStringLiteral("color:#808080"));
    // Its text ends in a line feed: the first line stands at the top.
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label(frLayer[7], QStringLiteral("Label7"), QStringLiteral("계산금액"), QRect(25, 52, 75, 25), 12);
    Text5 = CentredBox(frLayer[7], QStringLiteral("Text5"), QRect(105, 49, 113, 25));
    // Set before wireEvents connects the box, so this first text does not run Text5_Change.
    Text5->setText(QStringLiteral("0"));
    Label(frLayer[7], QStringLiteral("Label6"), QStringLiteral("원"), QRect(220, 55, 20, 17), 11);
    // The list is hidden, yet its selection still counts: Form_Load sets it to the first payment
    // type.
    Combo2 = member_controls::PayTypeBox(frLayer[7], QRect(249, 49, 129, 29));

    CMD[1] = member_controls::PanelButton(panel, 1, QStringLiteral("인증번호 전송"), QRect(15, 500, 406, 52));
    // The code row lies over the send button, in its place.
    frLayer[11] = CaptionedRow(panel, QStringLiteral("frLayer(11)"), QRect(15, 500, 405, 52), QStringLiteral("인증번호"), 11);
    txt인증번호 = CentredBox(frLayer[11], QStringLiteral("txt인증번호"), QRect(105, 6, 121, 27));
    Label1[0] = Label(frLayer[11], QStringLiteral("Label1(0)"), QStringLiteral("발송된 6글자 인증번호를 입력하세요."),
                      QRect(110, 34, 290, 16), 9.75);
    // Hidden at first so that the send button below it can be seen and pressed; the two share the
    // same place on the panel.
    frLayer[11]->hide();
    CMD[2] = member_controls::PanelButton(panel, 2, QStringLiteral("회원 생성"), QRect(15, 565, 406, 52));

    // The right half: level table, past savings, the preview with the past points.
    frLayer[10] = FramedPanel(w, QStringLiteral("frLayer(10)"), QRect(466, 66, 543, 185));
    L1 = new platform::ListView(frLayer[10]);
    L1->setObjectName(QStringLiteral("L1"));
    L1->setGeometry(1, 1, 541, 183);
    // Two columns of zero width come first, so the level name is column 2 and the four that follow
    // are 3 to 6. Code that addresses cells by number has to count the hidden ones. The visible
    // widths add up to 153 + 4 * 96 = 537, within the 541 px of the table.
    L1->addColumn(QStringLiteral("0"), 0);
    L1->addColumn(QStringLiteral("0"), 0);
    L1->addColumn(QStringLiteral("등급"), 153, platform::ListView::Align::Center);
    for (const char* heading : {"현금", "카드", "현/영", "기준"})
        L1->addColumn(QString::fromUtf8(heading), 96, platform::ListView::Align::Center);

    frLayer[9] = CaptionedRow(w, QStringLiteral("frLayer(9)"), QRect(466, 260, 543, 257), QStringLiteral("과거적립"), 9,
                              QPoint(6, 6), 244);
    L2 = new platform::ListView(frLayer[9]);
    L2->setObjectName(QStringLiteral("L2"));
    L2->setGeometry(105, 7, 431, 209);
    L2->addColumn(QStringLiteral("날짜"), 189);
    L2->addColumn(QStringLiteral("포인트적립"), 216);
    Label11 = Label(frLayer[9], QStringLiteral("Label11"), QStringLiteral("총 : 0P"), QRect(327, 220, 209, 25), 14.25);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Label12 = Label(w, QStringLiteral("Label12"), QString(), QRect(456, 530, 553, 49), 14.25);
    Label12->setAlignment(Qt::AlignCenter);

    List1 = new QListWidget(w);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(480, 626, 153, 99);
    List1->hide();

    shpVLine = new Panel(w);
    shpVLine->setObjectName(QStringLiteral("shpVLine"));
    shpVLine->setGeometry(460, 0, 5, 766);
    shpVLine->setBackColor(QColor(90, 90, 90));

    // One close picture for each layout. Number 0 ends at x 1019, near the right edge of the wide
    // window, and lies outside the narrow one. Number 1 ends at x 460, where the dividing line
    // begins, and Reveal hides it.
    for (int i : {0, 1}) {
        picTerminate[size_t(i)] = new platform::ClickLabel(w);
        picTerminate[size_t(i)]->setObjectName(QStringLiteral("picTerminate(%1)").arg(i));
        picTerminate[size_t(i)]->setPixmap(member_controls::ClosePicture());
        picTerminate[size_t(i)]->setCursor(Qt::PointingHandCursor);
    }
    picTerminate[0]->setGeometry(954, 5, 65, 48);
    picTerminate[1]->setGeometry(395, 5, 65, 48);

    // Only set up here; Form_Load starts it as its last step. It ticks every 100 ms until
    // something stops it.
    Timer1 = new QTimer(w);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    // Comes last because the connections take the pointers as they stand now, and because the
    // texts and checks set above should not reach the handlers.
    wireEvents();
}

// Connects every control to its handler. Each signal connection swallows exceptions, since Qt does
// not support one passing out of a slot into its event loop.
void frmMemberAdd::wireEvents()
{
    member_controls::WirePanelButtons(this, CMD);
    for (int i : {0, 1}) {
        QObject::connect(picTerminate[size_t(i)], &platform::ClickLabel::clicked, this, [this, i] {
            try { picTerminate_Click(i); } catch (...) {}
        });
    }
    QObject::connect(Timer1, &QTimer::timeout, this, [this] {
        try { Timer1_Timer(); } catch (...) {}
    });
    // A choice of the staff runs the level choice, even of the level already chosen; the code's own
    // selections run it themselves.
    QObject::connect(Combo1, &QComboBox::activated, this, [this] {
        try { Combo1_Click(); } catch (...) {}
    });
    // activated comes only from a choice by the user, not from setCurrentIndex, which is why
    // Form_Load calls Combo2_Click itself after selecting.
    QObject::connect(Combo2, &QComboBox::activated, this, [this] {
        try { Combo2_Click(); } catch (...) {}
    });
    // Unlike activated, textChanged also fires when code sets the text, so a normalised amount
    // written into the box comes back through Text5_Change.
    QObject::connect(Text5, &QLineEdit::textChanged, this, [this] {
        try { Text5_Change(); } catch (...) {}
    });
    // The key code is passed by reference, so a handler can change the key before the box takes
    // it.
    platform::InstallKeyPress(txt번호, [this](int& k) { txt번호_KeyPress(k); });
    platform::InstallKeyPress(txt생년월일, [this](int& k) { txt생년월일_KeyPress(k); });
    platform::InstallKeyPress(txt인증번호, [this](int& k) { txt인증번호_KeyPress(k); });
    platform::InstallKeyPress(Text5, [this](int& k) { Text5_KeyPress(k); });
}

// The widgets belong to the window and go with it; this only drops the pointers to them. A new
// control member has to be added here too, or it would dangle after an unload. The null test in
// CMD_Click relies on this clearing.
void frmMemberAdd::ownControlsDestroyed()
{
    picTerminate = {};
    frLayer = {};
    shpVLine = nullptr;
    txt번호 = txt고객명 = txt생년월일 = txt인증번호 = Text5 = nullptr;
    Text8 = nullptr;
    Option1 = Option2 = Option3 = Option4 = nullptr;
    Check1 = Check2 = Check3 = Check4 = Check5 = Check6 = nullptr;
    Combo1 = Combo2 = nullptr;
    List1 = nullptr;
    L1 = L2 = nullptr;
    Label9 = Label11 = Label12 = nullptr;
    Label1 = {};
    CMD = {};
    Timer1 = nullptr;
}

// Runs after the controls exist and brings them to their opening state in numbered steps under one
// ErrorScope. The order of the sizes matters: the window is wide while it is placed and is
// narrowed only afterwards.
void frmMemberAdd::Form_Load()
{
    // The window's members outlive an unload: this opening starts without the last one's rates and
    // past points. The opener's m_Caller and m_FirstActivated are set before the load and stay.
    PerCash.clear();
    PerCard.clear();
    PerCashCard.clear();
    PastSaving.clear();
    m_levels = Levels::NotYet;
    m_creationUnknown = false;

    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    eh.on(1, [&] { w->setWindowIcon(server_form::BoardIcon()); });
    eh.on(2, [&] { w->setFixedSize(kWide, kHeight); });
    eh.on(3, [&] {
        // Only an opening by this caller places the window here.
        if (m_Caller == QStringLiteral("포장")) PlaceWindow();
    });
    eh.on(4, [&] {
        LoadBackdrop();
        // The title sits where the artwork has its place; the frame's close label gives way to the
        // two close pictures of the layouts.
        lblTitle->setText(QStringLiteral("회원 추가"));
        lblTitle->setGeometry(25, 14, 151, 30);
        lblTitle->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 21.75, true));
        lblTerminate->hide();
        lblTerminate->setEnabled(false);
    });
    eh.on(5, [&] {
        txt고객명->clear();
        txt생년월일->clear();
        txt인증번호->clear();
    });
    // Nothing runs on the list's own change: the preview runs once, here.
    eh.on(6, [&] {
        // Index 0 is cash, the first entry of PayWords(). The rates were cleared above, so this
        // first preview runs without any rate.
        Combo2->setCurrentIndex(0);
        Combo2_Click();
    });
    eh.on(7, [&] {
        Option1->setChecked(true);
        Option2->setChecked(false);
    });
    // Narrow, keeping the left edge: widened by the phone check, the window stands centred.
    eh.on(8, [&] { w->setFixedSize(kNarrow, kHeight); });
    eh.on(9, [&] {
        shpVLine->move(460, 0);
        shpVLine->show();
        // Brings the line to the front of the other controls, so that none of them covers it in
        // the narrow layout.
        shpVLine->raise();
    });
    eh.on(10, [&] { frLayer[0]->hide(); });
    eh.on(11, [&] { LoadShadow(); });
    // Started last, so the first tick finds the fields, sizes and backdrop already set.
    eh.on(12, [&] { Timer1->start(); });
}

// The width itself is the record of the layout; no separate flag is kept. Without a window the
// answer is false. The comparison is exact, so a width other than kWide counts as narrow.
bool frmMemberAdd::wide() const { return window() && window()->width() == kWide; }

// Goes from the narrow to the wide layout and needs a loaded window. The picture and line of the
// narrow layout go, the panel appears, and the extra width uncovers the right half with the other
// close picture. There is no way back here; the next Form_Load narrows the window again.
void frmMemberAdd::Reveal()
{
    picTerminate[1]->hide();
    shpVLine->hide();
    frLayer[0]->show();
    window()->setFixedSize(kWide, window()->height());
}

// Both close pictures do the same, so the index is not used.
void frmMemberAdd::picTerminate_Click(int) { Close(); }

void frmMemberAdd::CMD_Click(int Index)
{
    // Refuses an index outside the array and an empty slot, which is what the slots hold once the
    // controls are destroyed.
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[size_t(Index)]) return;
    // The button's own flag is tested before any work starts, and a refused press is written to
    // the log, so it leaves a trace instead of seeming lost.
    if (!CMD[size_t(Index)]->enabledFlag()) {
        lib_misc::WriteLog(formName() + QStringLiteral("→") + QStringLiteral("CMD_Click") + QStringLiteral(" Disabled ... Quit"));
        return;
    }
    // The chosen action runs inside Act under the procedure's name. The cases match the indices
    // given to the buttons in createOwnControls: 0 checks the number, 1 sends the code, 2 creates
    // the member.
    Act(QStringLiteral("CMD_Click"), [this, Index] {
        switch (Index) {
        case 0: 번호_조회(); break;
        case 1: 인증번호_전송(); break;
        case 2: 회원_생성(); break;
        default: break;
        }
    });
}

// The template behind this call tests the index against the size of CMD, so it needs no test of
// its own.
void frmMemberAdd::CMD_MouseDown(int Index) { member_controls::ShowPressed(CMD, Index, true); }

void frmMemberAdd::CMD_MouseUp(int Index) { member_controls::ShowPressed(CMD, Index, false); }

void frmMemberAdd::txt번호_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }
void frmMemberAdd::txt생년월일_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }
void frmMemberAdd::txt인증번호_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }
// Filters single keys only, so "007" can still be typed; turning it into "7" is the work of
// NormaliseAmountBox.
void frmMemberAdd::Text5_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }
