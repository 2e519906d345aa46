/*
 * Builds the points window's controls in code, connects their signals and runs the actions that
 * choose a member or change the layout. createOwnControls makes the panels and calls wire last;
 * Form_Load then empties the state of an earlier opening and shows the narrow layout, and the
 * first activation starts a phone lookup. Button presses, and Enter in the phone box, go through
 * CMD_Click, which drops them while a request is in flight and otherwise passes them on by index.
 * The control pointers are shared by these methods and go back to null in ownControlsDestroyed, so
 * code that may run without a window tests isLoaded() or the pointer first.
 */
#include "points/frmMemberSavingUSE.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "core/Log.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/KeyFilter.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "points/frmPointSell.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

namespace fc = form_controls;

// The narrow width has to end before the payment panel, which starts at x = 423, and after the
// border line, which covers x = 415 to 419. Moving either control means checking 420 again.
constexpr int kWide = 830;
constexpr int kNarrow = 420;
constexpr int kHeight = 680;

// The resting colour must be the one CMD_MouseUp puts back, so createOwnControls and CMD_MouseUp
// both take it from here.
const QColor kButtonBack(255, 250, 205);
const QColor kButtonPressed(240, 230, 140);
const QColor kCaptionColour(80, 80, 80);     // &H00505050&

QFont mapo(double points) { return platform::WindowFont(QStringLiteral("Mapo당인리발전소"), points); }

// The close picture stored with the window: a dark cross on white, 65 x 48.
QPixmap closePicture()
{
    // The size equals the picTerminate labels' 65 x 48, so the picture fills the label exactly.
    QPixmap pm(65, 48);
    // A new QPixmap holds undefined pixels until it is filled, so this has to come before the
    // painter draws.
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(64, 64, 64), 3));
    // The middle of 65 x 48 in whole pixels. Arms of 10 pixels each way make the first stroke run
    // from (22, 14) to (42, 34).
    const QPoint c(32, 24);
    p.drawLine(c + QPoint(-10, -10), c + QPoint(10, 10));
    p.drawLine(c + QPoint(-10, 10), c + QPoint(10, -10));
    return pm;
}

// A small title box of the payment panel: its caption in the frame's grey.
QLabel* caption(QWidget* parent, const QString& text, const QRect& r, double points = 12)
{
    // The empty second argument leaves the label without an object name: captions are fixed text
    // that no other code looks up or rewrites.
    QLabel* l = fc::Label(parent, QString(), text, r, points, true);
    l->setStyleSheet(QStringLiteral("color:#505050"));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, const QRect& r, double points = 12)
{
    QLineEdit* t = fc::TextBox(parent, name, r);
    t->setFont(mapo(points));
    return t;
}

} // namespace

frmMemberSavingUSE::frmMemberSavingUSE()
    : ServerForm(QStringLiteral("frmMemberSavingUSE"),
                 server_form::Frame{QSize(kWide, kHeight), QStringLiteral("0405.gif"), 166, kWide - 70,
                                    QStringLiteral("frmTOLoading"), false})
{
}

// Order matters here: the styling loop near the end dereferences all ten CMD entries, and those
// are created partly here (0) and partly in makeMemberPanel (6), makeListPanel (7 to 9) and
// makePaymentPanel (1 to 5). A button index left without a button would crash that loop and wire.
void frmMemberSavingUSE::createOwnControls(platform::FormWindow* w)
{
    w->setWindowTitle(QStringLiteral("적립 / 사용"));

    for (int i = 0; i < 2; ++i) {
        auto* p = new platform::ClickLabel(w);
        p->setObjectName(QStringLiteral("picTerminate(%1)").arg(i));
        // Picture 0 belongs to the wide layout. Picture 1 spans x = 350 to 414 and so ends just
        // where the border line begins in the narrow one.
        p->setGeometry(i == 0 ? 760 : 350, 5, 65, 48);
        p->setPixmap(closePicture());
        p->setCursor(Qt::PointingHandCursor);
        picTerminate[size_t(i)] = p;
    }
    shpVLine = new platform::Panel(w);
    shpVLine->setObjectName(QStringLiteral("shpVLine"));
    // 415 + 5 = 420, so the line forms the right edge of the narrow window.
    shpVLine->setGeometry(415, 0, 5, 676);
    shpVLine->setBackColor(QColor(90, 90, 90));

    // The phone row.
    frLayer[2] = fc::FramedPanel(w, QStringLiteral("frLayer(2)"), QRect(15, 65, 388, 52));
    txt번호 = box(frLayer[2], QStringLiteral("txt번호"), QRect(15, 8, 236, 35), 15.75);
    CMD[0] = fc::Button(frLayer[2], QStringLiteral("CMD(0)"), QStringLiteral("번호조회"), QRect(260, 8, 118, 35));

    makeMemberPanel(w);
    makeListPanel(w);
    makePaymentPanel(w);

    // The hidden holders, beyond the right edge of the wide layout.
    L1 = new platform::ListView(w);
    L1->setObjectName(QStringLiteral("L1"));
    // At x = 840 the list lies outside even the 830 pixel layout. It serves as storage for the
    // coupon rows and is not meant to be seen.
    L1->setGeometry(840, 65, 300, 200);
    L1->addColumn(QString(), 0);
    for (const char* heading : {"쿠폰명", "진행여부", "할인", "적립", "상품", "사용기간"})
        L1->addColumn(QString::fromUtf8(heading), 60);
    Label27 = fc::Label(w, QStringLiteral("Label27"), QString(), QRect(840, 280, 100, 20));
    // Label27 carries the member number from the list pick to Load_회원정보1, which reads its key from
    // this text.
    Label27->hide();
    Label29 = fc::Label(w, QStringLiteral("Label29"), QString(), QRect(840, 305, 100, 20));

    // Button 4 gets the smaller font because it is only 103 x 33, inside the code frame.
    for (size_t i = 0; i < CMD.size(); ++i) {
        CMD[i]->setBackColor(kButtonBack);
        CMD[i]->setFont(mapo(i == 4 ? 12.75 : 15.75));
    }
    wire();
}

void frmMemberSavingUSE::makeMemberPanel(QWidget* w)
{
    // Same rectangle as the member list, frLayer(3). The two cover each other, so whoever shows
    // one has to see that the other is hidden.
    frLayer[0] = fc::FramedPanel(w, QStringLiteral("frLayer(0)"), QRect(15, 125, 388, 538));
    QWidget* p = frLayer[0];
    Label10 = fc::Field(p, QStringLiteral("고 객 명"), QRect(10, 12, 365, 38), QStringLiteral("Label10"));
    Label12 = fc::Field(p, QStringLiteral("성      별"), QRect(10, 56, 365, 38), QStringLiteral("Label12"));
    Label14 = fc::Field(p, QStringLiteral("생년월일"), QRect(10, 100, 365, 38), QStringLiteral("Label14"));
    Label17 = fc::Field(p, QStringLiteral("휴대폰번호"), QRect(10, 144, 365, 38), QStringLiteral("Label17"));
    Label19 = fc::Field(p, QStringLiteral("회원등급"), QRect(10, 188, 365, 38), QStringLiteral("Label19"));
    platform::Panel* memo = fc::FramedPanel(p, QStringLiteral("fra메모"), QRect(10, 232, 365, 150));
    fc::Label(memo, QString(), QStringLiteral("메      모"), QRect(10, 0, 92, 38), 11, true)
        ->setStyleSheet(QStringLiteral("color:#5a4a3c"));
    // The memo panel is the parent and deletes the editor with itself; Text8 is only a pointer to
    // it and owns nothing.
    Text8 = new QPlainTextEdit(memo);
    Text8->setObjectName(QStringLiteral("Text8"));
    Text8->setGeometry(110, 6, 248, 138);
    Text8->setFont(fc::BodyFont(11));
    Text8->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines wrap at the widget's width, so there is nothing to scroll sideways.
    Text8->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text8->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    platform::Panel* sns = fc::FramedPanel(p, QStringLiteral("fraSNS"), QRect(10, 390, 365, 58));
    Check1 = fc::CheckBox(sns, QStringLiteral("Check1"), QStringLiteral("인스타"), QPoint(14, 18));
    Check2 = fc::CheckBox(sns, QStringLiteral("Check2"), QStringLiteral("페이스북"), QPoint(100, 18));
    Check3 = fc::CheckBox(sns, QStringLiteral("Check3"), QStringLiteral("블로그"), QPoint(200, 18));
    Check4 = fc::CheckBox(sns, QStringLiteral("Check4"), QStringLiteral("기타"), QPoint(290, 18));
    CMD[6] = fc::Button(p, QStringLiteral("CMD(6)"), QStringLiteral("포인트 구매"), QRect(10, 460, 365, 52));
}

void frmMemberSavingUSE::makeListPanel(QWidget* w)
{
    frLayer[3] = fc::FramedPanel(w, QStringLiteral("frLayer(3)"), QRect(15, 125, 388, 538));
    L2 = new platform::ListView(frLayer[3]);
    L2->setObjectName(QStringLiteral("L2"));
    L2->setGeometry(12, 12, 366, 456);
    // The zero-width first column holds the member number out of sight. The selection code reads
    // cell(row, 0), so a new column must not be put before it.
    L2->addColumn(QString(), 0);
    L2->addColumn(QStringLiteral("이름"), 160, platform::ListView::Align::Left);
    L2->addColumn(QStringLiteral("번호"), 200, platform::ListView::Align::Center);
    L2->setRowHeight(32);
    L2->setFont(mapo(14));
    // The arrow buttons are tied to their indexes: 7 moves down the list and 8 moves up, as
    // CMD_Click dispatches them.
    CMD[7] = fc::Button(frLayer[3], QStringLiteral("CMD(7)"), QStringLiteral("▼"), QRect(12, 480, 118, 45));
    CMD[8] = fc::Button(frLayer[3], QStringLiteral("CMD(8)"), QStringLiteral("▲"), QRect(136, 480, 118, 45));
    CMD[9] = fc::Button(frLayer[3], QStringLiteral("CMD(9)"), QStringLiteral("선  택"), QRect(260, 480, 118, 45));
}

void frmMemberSavingUSE::makePaymentPanel(QWidget* w)
{
    // Starting at x = 423, the panel is out of view at the narrow width and appears when the
    // window widens to 830.
    frLayer[1] = fc::FramedPanel(w, QStringLiteral("frLayer(1)"), QRect(423, 65, 393, 598));
    QWidget* p = frLayer[1];

    frLayer[4] = fc::FramedPanel(p, QStringLiteral("frLayer(4)"), QRect(10, 15, 370, 42));
    caption(frLayer[4], QStringLiteral("금      액"), QRect(8, 6, 90, 29));
    txt금액 = box(frLayer[4], QStringLiteral("txt금액"), QRect(105, 6, 226, 29));

    frLayer[5] = fc::FramedPanel(p, QStringLiteral("frLayer(5)"), QRect(10, 65, 370, 142));
    caption(frLayer[5], QStringLiteral("보유쿠폰"), QRect(8, 6, 90, 35));
    Combo1 = fc::DropDown(frLayer[5], QStringLiteral("Combo1"), {}, QRect(105, 6, 233, 35));
    Combo1->setFont(mapo(15.75));
    Label3 = fc::Label(frLayer[5], QStringLiteral("Label3"), QStringLiteral("사용할 쿠폰을 선택하세요."),
                       QRect(55, 48, 280, 18), 10);
    Label3->setStyleSheet(QStringLiteral("color:#000080"));
    const char* const titles[] = {"할  인", "적  립", "상  품"};
    for (int i = 0; i < 3; ++i) {
        // A step of 111 with a width of 112 gives x = 12, 123 and 234, so neighbouring boxes
        // overlap by one pixel and their borders look like a single line.
        platform::Panel* b = fc::FramedPanel(frLayer[5], QStringLiteral("fraValue(%1)").arg(i), QRect(12 + 111 * i, 70, 112, 59));
        caption(b, QString::fromUtf8(titles[i]), QRect(0, 2, 112, 22), 10);
        QLabel* v = fc::Label(b, QStringLiteral("lblValue(%1)").arg(i), QString(), QRect(2, 26, 108, 30));
        v->setFont(mapo(12.75));
        v->setAlignment(Qt::AlignCenter);
        lblValue[size_t(i)] = v;
    }

    frLayer[6] = fc::FramedPanel(p, QStringLiteral("frLayer(6)"), QRect(10, 215, 370, 92));
    caption(frLayer[6], QStringLiteral("보유포인트"), QRect(8, 6, 90, 29));
    lbl보유 = fc::Label(frLayer[6], QStringLiteral("lbl보유"), QStringLiteral("보유 : "), QRect(106, 10, 230, 20));
    txt보유금액 = box(frLayer[6], QStringLiteral("txt보유금액"), QRect(105, 34, 231, 29));
    Label4 = fc::Label(frLayer[6], QStringLiteral("Label4"), QStringLiteral("0포인트 이상 사용가능."), QRect(106, 67, 250, 20));
    Label4->setFont(platform::WindowFont(QStringLiteral("굴림"), 9.75, true));
    Label4->setStyleSheet(QStringLiteral("color:#c04000"));
    Label21 = fc::Label(frLayer[6], QStringLiteral("Label21"), QString(), QRect(300, 67, 60, 20));
    Label21->hide();

    frLayer[7] = fc::FramedPanel(p, QStringLiteral("frLayer(7)"), QRect(10, 315, 370, 112));
    // The rates line on its light yellow ground.
    auto* ratesGround = new platform::Panel(frLayer[7]);
    ratesGround->setGeometry(10, 5, 350, 24);
    ratesGround->setBackColor(QColor(255, 255, 128));
    lbl적립1 = fc::Label(frLayer[7], QStringLiteral("lbl적립1"), QString(), QRect(10, 5, 350, 24), 10);
    lbl적립2 = fc::Label(frLayer[7], QStringLiteral("lbl적립2"), QString(), QRect(10, 31, 350, 74), 10);
    lbl적립2->setStyleSheet(QStringLiteral("color:#c04000"));
    lbl적립2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label26 = fc::Label(p, QStringLiteral("Label26"), QString(), QRect(20, 440, 350, 22));
    Label26->setFont(mapo(12));

    CMD[5] = fc::Button(p, QStringLiteral("CMD(5)"), QStringLiteral("인증번호 전송"), QRect(10, 475, 371, 52));
    // Takes the same place as the send button, CMD(5), so one of the two is shown at a time. The
    // resend button lives inside this frame and appears and disappears with it. No panel is made
    // here for indexes 8 to 10 of frLayer, so a loop over that array has to test for null.
    frLayer[11] = fc::FramedPanel(p, QStringLiteral("frLayer(11)"), QRect(10, 475, 370, 52));
    caption(frLayer[11], QStringLiteral("인증번호"), QRect(8, 12, 90, 27));
    txt인증번호 = box(frLayer[11], QStringLiteral("txt인증번호"), QRect(105, 12, 121, 27));
    txt인증번호->setAlignment(Qt::AlignCenter);
    CMD[4] = fc::Button(frLayer[11], QStringLiteral("CMD(4)"), QStringLiteral("재전송"), QRect(245, 10, 103, 33));
    frLayer[11]->hide();

    const char* const pay[] = {"현  금", "카  드", "현금영수증"};
    // i = 0, 1, 2 gives CMD 1, 2, 3 at x = 10, 134 and 258. The order of the titles must match
    // cases 1 to 3 of CMD_Click, or a button would settle by another kind of payment.
    for (int i = 0; i < 3; ++i)
        CMD[size_t(1 + i)] = fc::Button(p, QStringLiteral("CMD(%1)").arg(1 + i), QString::fromUtf8(pay[i]),
                                        QRect(10 + 124 * i, 535, 123, 45));
}

// Connects each control to its event procedure. The signal handlers swallow exceptions because one
// that escaped into Qt's event delivery could end the program. Each lambda captures its index by
// value, since the loop variable is gone by the time a signal arrives. Needs all controls to
// exist.
void frmMemberSavingUSE::wire()
{
    for (int i = 0; i < int(CMD.size()); ++i) {
        platform::PanelButton* b = CMD[size_t(i)];
        QObject::connect(b, &platform::PanelButton::clicked, this, [this, i] {
            try { CMD_Click(i); } catch (...) {}
        });
        QObject::connect(b, &platform::PanelButton::mouseDown, this, [this, i] {
            try { CMD_MouseDown(i); } catch (...) {}
        });
        QObject::connect(b, &platform::PanelButton::mouseUp, this, [this, i] {
            try { CMD_MouseUp(i); } catch (...) {}
        });
    }
    for (int i = 0; i < 2; ++i)
        QObject::connect(picTerminate[size_t(i)], &platform::ClickLabel::clicked, this, [this, i] {
            try { picTerminate_Click(i); } catch (...) {}
        });
    QObject::connect(L2, &platform::ListView::rowDoubleClicked, this, [this] {
        try { L2_DblClick(); } catch (...) {}
    });
    // Only a choice of the staff signals here; where code sets the entry it runs the estimate itself.
    QObject::connect(Combo1, &QComboBox::activated, this, [this] {
        try { Combo1_Click(); } catch (...) {}
    });
    // textChanged also fires when code calls setText with a different text, so writing this box
    // from the program runs the recalculation too. The points box below behaves the same way.
    QObject::connect(txt금액, &QLineEdit::textChanged, this, [this] {
        try { txt금액_Change(); } catch (...) {}
    });
    QObject::connect(txt보유금액, &QLineEdit::textChanged, this, [this] {
        try { txt보유금액_Change(); } catch (...) {}
    });
    QObject::connect(txt번호, &QLineEdit::returnPressed, this, [this] {
        // returnPressed carries no key code, so the carriage return value 13 that txt번호_KeyPress
        // tests for is supplied here.
        int key = 13;
        try { txt번호_KeyPress(key); } catch (...) {}
    });
    platform::InstallKeyPress(txt인증번호, [this](int& KeyAscii) { txt인증번호_KeyPress(KeyAscii); });
}

// Only forgets the pointers; nothing is deleted here. Null entries are what let CMD_Click and the
// mouse handlers return early once the window is gone. A control added to the class has to be
// added here as well.
void frmMemberSavingUSE::ownControlsDestroyed()
{
    picTerminate = {};
    shpVLine = nullptr;
    frLayer = {};
    CMD = {};
    txt번호 = txt금액 = txt보유금액 = txt인증번호 = nullptr;
    Combo1 = nullptr;
    L1 = L2 = nullptr;
    lblValue = {};
    Label3 = Label4 = Label10 = Label12 = Label14 = Label17 = Label19 = Label21 = Label26 = Label27 = Label29 = nullptr;
    lbl보유 = lbl적립1 = lbl적립2 = nullptr;
    Text8 = nullptr;
    Check1 = Check2 = Check3 = Check4 = nullptr;
}

// Prepares a fresh opening in numbered steps, each run under the error scope on its own, so that a
// failure in one, such as a picture that does not load, need not keep the later ones from running.
// Clearing the record comes before any step, so no member of an earlier opening can be settled
// for.
void frmMemberSavingUSE::Form_Load()
{
    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    // Nothing of an earlier opening is this opening's: the member, the coupons, the code frame.
    clearRecord();
    m_discount.clear();
    m_saving.clear();
    m_memberLoaded = false;
    m_settlementUnknown.reset();
    m_purchaseUnknown.reset();
    eh.on(1, [&] { w->setWindowIcon(server_form::BoardIcon()); });
    eh.on(2, [&] {
        // The wide size is temporary: placement needs it, and step 5 narrows the window again.
        w->setFixedSize(kWide, kHeight);
        // Centred with the wide width, so the widened window stands centred over the opener.
        if (m_Caller == QStringLiteral("포장")) PlaceWindow();
    });
    eh.on(3, [&] { LoadBackdrop(); });
    eh.on(4, [&] {
        // The frame's close label gives way to the window's two close pictures.
        lblTerminate->hide();
        lblTitle->setText(QStringLiteral("적립 / 사용"));
        lblTitle->setGeometry(25, 14, 166, 30);
        lblTitle->setFont(platform::WindowFont(QStringLiteral("여기어때 잘난체"), 21.75, true));
    });
    eh.on(5, [&] {
        w->setFixedWidth(kNarrow);
        shpVLine->move(415, 0);
        shpVLine->show();
        // The list is laid exactly over the member panel's place, which is free while the layout
        // is narrow.
        frLayer[3]->move(frLayer[0]->pos());
        frLayer[0]->hide();
        frLayer[1]->hide();
        frLayer[3]->hide();
        // Both pictures can be shown: picture 0 sits at x = 760 and falls outside the 420 pixel
        // window.
        picTerminate[0]->show();
        picTerminate[1]->show();
        // The coupon rows and the entries of Combo1 correspond one to one, so they are emptied
        // together.
        L1->clearRows();
        Combo1->clear();
        // Back to the state before a code was sent: the entry frame gives its place to the send
        // button.
        frLayer[11]->hide();
        CMD[5]->show();
    });
    eh.on(6, [&] { LoadWaitPicture(); });
    eh.on(7, [&] { LoadShadow(); });
}

// Runs the same lookup as the 번호조회 button, without waiting for a press. An exception stops here,
// so a failed lookup still leaves the window open for the staff to try again.
void frmMemberSavingUSE::LoadOnFirstActivation()
{
    try { 번호_조회(); } catch (...) {}
}

// Switches the panels, close picture 1, the border line and the width together. Close picture 0
// needs no switching, because the narrow window cuts it off. The member list, frLayer(3), is not
// touched: the caller has to hide it before going wide, as it shares its place with the member
// panel.
void frmMemberSavingUSE::ShowLayout(bool wide)
{
    if (!isLoaded()) return;
    picTerminate[1]->setVisible(!wide);
    shpVLine->setVisible(!wide);
    frLayer[0]->setVisible(wide);
    frLayer[1]->setVisible(wide);
    window()->setFixedWidth(wide ? kWide : kNarrow);
}

void frmMemberSavingUSE::CMD_Click(int Index)
{
    // The index is checked because callers other than the buttons, such as txt번호_KeyPress, come in
    // here too; the null test covers a window whose controls are gone.
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[size_t(Index)]) return;
    // While the window's request is in flight its buttons are still: a second press would run its
    // action inside the first (a second settlement, a second lookup).
    if (requestInFlight()) return;
    // Enter in the phone box gets here without a click on the button, so the enabled flag is
    // tested here and not left to the button.
    if (!CMD[size_t(Index)]->enabledFlag()) {
        lib_misc::WriteLog(formName() + QStringLiteral("→") + QStringLiteral("CMD_Click") +
                           QStringLiteral(" Disabled ... Quit"));
        return;
    }
    Act(QStringLiteral("CMD_Click"), [&] {
        switch (Index) {
        case 0: 번호_조회(); break;
        case 1: 현금_계산(); break;
        case 2: 카드_계산(); break;
        case 3: 현금영수증_계산(); break;
        case 4: 인증번호_재전송(); break;
        case 5: 인증번호_전송(); break;
        case 6: BuyPoints(); break;
        case 7:
        case 8:
            // With no row selected the read fails, and the failure is logged.
            if (L2->selectedRow() < 0) throw RunError(91, QStringLiteral("Object variable or With block variable not set"));
            if (Index == 7) 리스트_다음();
            else 리스트_이전();
            break;
        case 9: {
            // "선  택" with no row: the failed read is logged, and the list goes all the same.
            ErrorScope eh(formName(), QStringLiteral("CMD_Click"));
            // Set as the last act of step 1, so it stays false if the read throws. With no row
            // selected, Label27 keeps its text, step 2 still hides the list, and no member is
            // loaded from an old number.
            bool taken = false;
            eh.on(1, [&] {
                const int row = L2->selectedRow();
                if (row < 0) throw RunError(91, QStringLiteral("Object variable or With block variable not set"));
                Label27->setText(L2->cell(row, 0));
                taken = true;
            });
            eh.on(2, [&] { frLayer[3]->hide(); });
            if (taken) Load_회원정보1();
            break;
        }
        default: break;
        }
    });
}

void frmMemberSavingUSE::BuyPoints()
{
    // Points are bought only for a member this opening's lookup answered for, and not while a
    // purchase of unknown result waits for a lookup of its member.
    if (!m_memberLoaded || points::HoldsBack(m_purchaseUnknown)) return;
    // The modal window below runs its own event loop, in which this window may be closed or
    // destroyed. The guard is taken beforehand so that this can be tested afterwards.
    Alive alive(*this);
    frmPointSell& sell = platform::Forms::get<frmPointSell>();
    sell.m_FirstActivated = true;
    sell.m_Caller = m_Caller;
    sell.Load();
    // Comes after Load(), which is when the purchase window has its controls; the member number
    // tells it whom the points are for.
    if (sell.pht) sell.pht->setText(m_nums);
    // A purchase of unknown result outlives the purchase window: opened again, it asks before
    // buying again.
    sell.CarryUnknownPurchase(m_purchaseUnknown);
    platform::showModal(sell);
    // Past this point members are written and controls used, so nothing may run if the window has
    // gone.
    if (!alive) return;
    // Taken back before EnableBuy, which reads it to decide whether the purchase button may be
    // used.
    m_purchaseUnknown = sell.unknownPurchase();
    EnableBuy();
    // The points it bought are the server's to count: the member is loaded again, so the points
    // shown are those the server holds now.
    if (sell.purchaseSent()) ReloadMember();
}

void frmMemberSavingUSE::EnableBuy()
{
    if (isLoaded()) CMD[6]->setEnabledFlag(!points::HoldsBack(m_purchaseUnknown));
}

// Shows the button pressed in: flat and darker. The same guard as in CMD_MouseUp leaves a disabled
// button looking unchanged.
void frmMemberSavingUSE::CMD_MouseDown(int Index)
{
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[size_t(Index)] || !CMD[size_t(Index)]->enabledFlag()) return;
    CMD[size_t(Index)]->setBevel(platform::PanelButton::Bevel::Flat);
    CMD[size_t(Index)]->setBackColor(kButtonPressed);
}

void frmMemberSavingUSE::CMD_MouseUp(int Index)
{
    if (Index < 0 || Index >= int(CMD.size()) || !CMD[size_t(Index)] || !CMD[size_t(Index)]->enabledFlag()) return;
    CMD[size_t(Index)]->setBevel(platform::PanelButton::Bevel::Raised);
    CMD[size_t(Index)]->setBackColor(kButtonBack);
}

// Runs on a double click in the list. Unlike the 선 택 button, which hides the list even with no row
// selected, this asks for a selection and leaves the list open.
void frmMemberSavingUSE::리스트_선택()
{
    if (!isLoaded()) return;
    const int row = L2->selectedRow();
    if (row < 0) {
        platform::MsgBox(QStringLiteral("리스트를 선택해주세요."));
        return;
    }
    // Has to be set before Load_회원정보1, which takes its key from this label.
    Label27->setText(L2->cell(row, 0));
    frLayer[3]->hide();
    // The member taken is loaded by its number: a shared phone number would otherwise leave the
    // window with no member to settle for.
    Load_회원정보1();
}

// Moves the selection one row down and stops at the end without wrapping. With 3 rows, row 1 goes
// to 2, and row 2 stays because 2 + 1 is not below 3.
void frmMemberSavingUSE::리스트_다음()
{
    if (!isLoaded()) return;
    const int row = L2->selectedRow();
    if (row >= 0 && row + 1 < L2->rowCount()) L2->selectRow(row + 1);
}

void frmMemberSavingUSE::리스트_이전()
{
    if (!isLoaded()) return;
    const int row = L2->selectedRow();
    // Row 0 is the top and stays selected; -1, no selection, fails the same test and nothing
    // happens.
    if (row > 0) L2->selectRow(row - 1);
}

void frmMemberSavingUSE::L2_DblClick()
{
    // The member taken is loaded: not while a request of the window runs.
    Act(QStringLiteral("L2_DblClick"), [this] { 리스트_선택(); });
}

// Enter acts as a press of 번호조회 and goes through CMD_Click, so the in-flight and disabled checks
// hold for it as well.
void frmMemberSavingUSE::txt번호_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) CMD_Click(0);
}

// The key goes by reference so that the filter can change it before the box receives it.
void frmMemberSavingUSE::txt인증번호_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }

// Both close pictures do the same thing, so the index is not used.
void frmMemberSavingUSE::picTerminate_Click(int) { Close(); }
