/*
 * Builds and drives a dialog that opens folded to two buttons and unfolds to an invitation panel
 * with a points preview. The opener's texts go through the setters into hidden labels, and the
 * change procedures copy the rates and past points into the string fields that the calculations
 * read. The payment type is held in the hidden list's index, which the option buttons set. Amount
 * and payment type both end in ShowPreview, while a new rate refreshes just the line of this
 * purchase. The load clears the copied texts, so the opener's setters have to run after it.
 */
#include "members/frmMsgboxSignUp.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "members/MemberControls.h"
#include "members/SavingPreview.h"
#include "platform/ClickLabel.h"
#include "platform/Fonts.h"
#include "platform/KeyFilter.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

using namespace form_controls;
using platform::Panel;

namespace {

const server_form::Frame kFrame{QSize(500, 450), QStringLiteral("0403.gif"), 256, 440,
                                QStringLiteral("frmTOLoading"), false};
// 145 is the lower edge of shpHLine, 139 + 6, and also the top of the invitation panel, so the
// folded window ends exactly where the panel begins. kWidth and kUnfolded repeat the size in
// kFrame and have to change with it.
constexpr int kWidth = 500, kUnfolded = 450, kFolded = 145;
const QColor kBackColor(255, 192, 192);

// Without the artwork: the dialog's own back colour, and the close mark under the close area.
QPixmap PlainDialogBackdrop()
{
    // Painted at the unfolded size, so one backdrop serves the window both folded and unfolded.
    QPixmap pm(kWidth, kUnfolded);
    pm.fill(kBackColor);
    QPainter p(&pm);
    member_controls::DrawCloseMark(p, QPoint(470, 27), QColor(90, 90, 90));
    return pm;
}

// An option button of the payment-type row, in a place of its own size.
QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    QRadioButton* o = OptionButton(parent, name, caption, r.topLeft());
    o->resize(r.size());
    return o;
}

// The label serves as storage: a setter writes its text, and a change procedure or the invitation
// step reads it back. The parent widget owns it.
QLabel* HiddenLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->hide();
    return l;
}

} // namespace

frmMsgboxSignUp::frmMsgboxSignUp() : ServerForm(QStringLiteral("frmMsgboxSignUp"), kFrame) {}

// The signals are connected last, so putting "0" into the amount box does not run Text5_Change
// while Label2 and Combo2 are still missing.
void frmMsgboxSignUp::createOwnControls(platform::FormWindow* w)
{
    lbl폰 = Label(w, QStringLiteral("lbl폰"), QStringLiteral("가입을 진행합니다."), QRect(25, 14, 256, 30), 15.75, true);
    CMD[0] = member_controls::PanelButton(w, 0, QStringLiteral("매장에서 가입하기"), QRect(15, 70, 233, 57));
    CMD[1] = member_controls::PanelButton(w, 1, QStringLiteral("초청장 문자보내기"), QRect(252, 70, 233, 57));
    shpHLine = new Panel(w);
    shpHLine->setObjectName(QStringLiteral("shpHLine"));
    shpHLine->setGeometry(5, 139, 491, 6);
    shpHLine->setBackColor(QColor(90, 90, 90));

    frLayer[0] = FramedPanel(w, QStringLiteral("frLayer(0)"), QRect(15, 145, 470, 287));
    frLayer[1] = member_controls::CaptionedRow(frLayer[0], QStringLiteral("frLayer(1)"), QRect(15, 15, 441, 146),
                                               QStringLiteral("바로적립"), 2, QPoint(6, 5), 37);
    // The heading is looked up by its object name and renumbered from 2 to 0; if no label has that
    // name, nothing is renamed.
    if (auto* heading = frLayer[1]->findChild<QLabel*>(QStringLiteral("lblLabel(2)")))
        heading->setObjectName(QStringLiteral("lblLabel(0)"));
    Panel* row = frLayer[1];
    Label9 = Label(row, QStringLiteral("Label9"), QStringLiteral("적립예정 : 0P"), QRect(107, 15, 257, 25), 11);
    Label9->setStyleSheet(QStringLiteral("color:#808080"));
    Label(row, QStringLiteral("Label7"), QStringLiteral("계산금액"), QRect(25, 52, 75, 25), 11);
    Text5 = TextBox(row, QStringLiteral("Text5"), QRect(105, 49, 113, 25));
    Text5->setText(QStringLiteral("0"));
    Label(row, QStringLiteral("Label4"), QStringLiteral("원"), QRect(220, 55, 18, 17), 11)->setStyleSheet(QStringLiteral("color:#808080"));
    Label(row, QStringLiteral("Label3"), QStringLiteral("계산방법"), QRect(25, 83, 75, 25), 11);
    Option1 = Option(row, QStringLiteral("Option1"), QStringLiteral("현금"), QRect(105, 81, 55, 24));
    Option2 = Option(row, QStringLiteral("Option2"), QStringLiteral("카드"), QRect(161, 81, 55, 24));
    Option3 = Option(row, QStringLiteral("Option3"), QStringLiteral("현금영수증"), QRect(217, 81, 100, 24));
    Option1->setChecked(true);
    auto* line = new Panel(row);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(25, 107, 328, 1);
    line->setBackColor(QColor(176, 176, 176));
    Label2 = Label(row, QStringLiteral("Label2"), QStringLiteral("과거 적립예정 : 0P , 도합적립예정 : 0P"),
                   QRect(25, 118, 409, 20), 10);
    Label2->setStyleSheet(QStringLiteral("color:#808080"));
    // Entries 0, 1 and 2 have to keep the order of Option1 to Option3, whose procedures select
    // them by index.
    Combo2 = member_controls::PayTypeBox(row, QRect(330, 81, 100, 24));

    CMD[2] = member_controls::PanelButton(frLayer[0], 2, QStringLiteral("초청장 발송"), QRect(15, 180, 441, 57));
    QLabel* note = Label(frLayer[0], QStringLiteral("Label1"), QStringLiteral("적립된 포인트는 가입후 사용가능합니다."),
                         QRect(15, 249, 441, 17), 10);
    note->setAlignment(Qt::AlignCenter);

    PhoneT = HiddenLabel(w, QStringLiteral("PhoneT"), QStringLiteral("PhoneT"));
    PerCashT = HiddenLabel(w, QStringLiteral("PerCashT"), QStringLiteral("0"));
    percardt = HiddenLabel(w, QStringLiteral("percardt"), QStringLiteral("0"));
    percashcardt = HiddenLabel(w, QStringLiteral("percashcardt"), QStringLiteral("0"));
    pastsavingt = HiddenLabel(w, QStringLiteral("pastsavingt"), QStringLiteral("0"));

    wireEvents();
}

void frmMsgboxSignUp::wireEvents()
{
    member_controls::WirePanelButtons(this, CMD);
    const std::array<std::pair<QRadioButton*, void (frmMsgboxSignUp::*)()>, 3> options{
        {{Option1, &frmMsgboxSignUp::Option1_Click}, {Option2, &frmMsgboxSignUp::Option2_Click},
         {Option3, &frmMsgboxSignUp::Option3_Click}}};
    for (const auto& [o, slot] : options) {
        // The member pointer is copied into the lambda because the options table is gone once this
        // method returns.
        QObject::connect(o, &QRadioButton::clicked, this, [this, s = slot] {
            // An exception ends here, since Qt does not support one thrown out of a slot.
            try { (this->*s)(); } catch (...) {}
        });
    }
    QObject::connect(Text5, &QLineEdit::textChanged, this, [this] {
        try { Text5_Change(); } catch (...) {}
    });
    platform::InstallKeyPress(Text5, [this](int& k) { Text5_KeyPress(k); });
}

// The setters and preview methods test these pointers for null, so one left set here would be used
// after its widget is gone.
void frmMsgboxSignUp::ownControlsDestroyed()
{
    PhoneT = PerCashT = percardt = percashcardt = pastsavingt = nullptr;
    lbl폰 = nullptr;
    CMD = {};
    shpHLine = nullptr;
    frLayer = {};
    Label9 = Label2 = nullptr;
    Text5 = nullptr;
    Option1 = Option2 = Option3 = nullptr;
    Combo2 = nullptr;
}

void frmMsgboxSignUp::Form_Load()
{
    // Each opening starts from empty texts; the opener writes every input again.
    PerCash.clear();
    PerCard.clear();
    PerCashCard.clear();
    PastSaving.clear();

    ErrorScope eh(formName(), QStringLiteral("Form_Load"));
    platform::FormWindow* w = window();
    eh.on(1, [&] { w->setWindowIcon(server_form::BoardIcon()); });
    eh.on(2, [&] { w->setFixedSize(kWidth, kUnfolded); });
    // Centred while unfolded: folded, it takes the top of that place.
    eh.on(3, [&] {
        if (m_Caller == QStringLiteral("포장")) PlaceWindow();
    });
    eh.on(4, [&] {
        const QPixmap skin = server_form::SkinPicture(frame().skin);
        w->setSkin(skin.isNull() ? PlainDialogBackdrop() : skin);
        // The dialog's title is its own label; the frame's close label is the close area.
        lblTitle->hide();
        // Raised above its sibling widgets, so that none of them covers the close area and takes
        // its clicks.
        lblTerminate->raise();
    });
    // Nothing runs on the list's own change: the preview runs once, here.
    eh.on(5, [&] {
        // This preview runs with the rates just cleared, and it turns the empty PastSaving into
        // "0".
        Combo2->setCurrentIndex(0);
        Combo2_Click();
    });
    eh.on(6, [&] { w->setFixedSize(kWidth, kFolded); });
    eh.on(7, [&] {
        // Unfolding hides this line, so each load puts it back as the lowest 6 pixels of the
        // folded window.
        shpHLine->move(5, 139);
        shpHLine->show();
        shpHLine->raise();
    });
    eh.on(8, [&] { LoadShadow(); });
}

// The window's height is the only record of the folded state; without a window the answer is
// false.
bool frmMsgboxSignUp::folded() const { return window() && window()->height() == kFolded; }

// Unlike the other inputs, the phone number has no change procedure and no copy: the invitation
// step reads it from the label.
void frmMsgboxSignUp::SetPhoneT(const QString& caption)
{
    if (PhoneT) PhoneT->setText(caption);
}

// The caption is written first because the change procedure reads it back from the label. The
// procedure runs even when the caption is the same as before. The change procedures use their
// label without a null check and rely on the early return here.
void frmMsgboxSignUp::SetInput(QLabel* label, const QString& caption, void (frmMsgboxSignUp::*change)())
{
    if (!label) return;
    label->setText(caption);
    (this->*change)();
}

void frmMsgboxSignUp::SetPerCashT(const QString& caption) { SetInput(PerCashT, caption, &frmMsgboxSignUp::PerCashT_Change); }
void frmMsgboxSignUp::Setpercardt(const QString& caption) { SetInput(percardt, caption, &frmMsgboxSignUp::percardt_Change); }
void frmMsgboxSignUp::Setpercashcardt(const QString& caption)
{
    SetInput(percashcardt, caption, &frmMsgboxSignUp::percashcardt_Change);
}
void frmMsgboxSignUp::Setpastsavingt(const QString& caption)
{
    SetInput(pastsavingt, caption, &frmMsgboxSignUp::pastsavingt_Change);
}

// Button 0 closes the dialog, button 1 unfolds it and button 2 sends the invitation. Nothing here
// folds it again, so a second press of button 1 changes nothing; the next load folds it.
void frmMsgboxSignUp::CMD_Click(int Index)
{
    switch (Index) {
    case 0:
        Unload();
        // Handles the events still waiting after the unload before control goes back to the
        // caller.
        QCoreApplication::processEvents();
        break;
    case 1:
        if (shpHLine) shpHLine->hide();
        if (window()) window()->setFixedSize(kWidth, kUnfolded);
        break;
    case 2:
        Act(QStringLiteral("CMD_Click"), [this] { 초청장_발송(); });
        break;
    default: break;
    }
}

void frmMsgboxSignUp::CMD_MouseDown(int Index) { member_controls::ShowPressed(CMD, Index, true); }

void frmMsgboxSignUp::CMD_MouseUp(int Index) { member_controls::ShowPressed(CMD, Index, false); }

// The three option procedures store the choice as the list's index, because Rate and PayWord read
// that index and not the option buttons. The index has to be set before the preview runs, or the
// old rate would be used.
void frmMsgboxSignUp::Option1_Click()
{
    Combo2->setCurrentIndex(0);
    Combo2_Click();
}

void frmMsgboxSignUp::Option2_Click()
{
    Combo2->setCurrentIndex(1);
    Combo2_Click();
}

void frmMsgboxSignUp::Option3_Click()
{
    Combo2->setCurrentIndex(2);
    Combo2_Click();
}

QString frmMsgboxSignUp::Rate() const
{
    return members::RateOfPayment(Combo2 ? Combo2->currentIndex() : -1, PerCash, PerCard, PerCashCard);
}

// Without a list or a selection the index is -1, for which value() gives an empty text instead of
// failing.
QString frmMsgboxSignUp::PayWord() const { return members::PayWords().value(Combo2 ? Combo2->currentIndex() : -1); }

// Label2 is left alone here; it is written when the past points arrive or the next full preview
// runs. If no line can be made, Label9 keeps its text.
void frmMsgboxSignUp::ShowPurchaseLine()
{
    if (!Text5 || !Label9) return;
    if (const auto line = members::InvitationPurchaseLine(Text5->text(), Rate())) Label9->setText(*line);
}

// Both lines come from one result, so they are replaced together or not at all.
void frmMsgboxSignUp::ShowPreview()
{
    if (!Text5 || !Label9 || !Label2) return;
    if (PastSaving.isEmpty()) PastSaving = QStringLiteral("0");
    // A number past the range of a double leaves both lines as they were.
    const auto preview = members::PreviewForInvitation(Text5->text(), Rate(), PastSaving);
    if (!preview) return;
    Label9->setText(preview->thisPurchase);
    Label2->setText(preview->withPast);
}

void frmMsgboxSignUp::Combo2_Click() { ShowPreview(); }

// The copy has to be made before the line is refreshed, because Rate reads the string field and
// not the label. The card and cash receipt procedures below follow the same order.
void frmMsgboxSignUp::PerCashT_Change()
{
    PerCash = PerCashT->text();
    ShowPurchaseLine();
}

void frmMsgboxSignUp::percardt_Change()
{
    PerCard = percardt->text();
    ShowPurchaseLine();
}

void frmMsgboxSignUp::percashcardt_Change()
{
    PerCashCard = percashcardt->text();
    ShowPurchaseLine();
}

// An empty caption counts as "0". Only the past points are used for this line, not the amount; the
// next ShowPreview replaces it with one that takes in this purchase.
void frmMsgboxSignUp::pastsavingt_Change()
{
    PastSaving = pastsavingt->text();
    if (PastSaving.isEmpty()) PastSaving = QStringLiteral("0");
    Label2->setText(members::InvitationPastLine(PastSaving));
}

void frmMsgboxSignUp::Text5_KeyPress(int& KeyAscii) { platform::DigitsOnly(KeyAscii); }

// textChanged also reports text that was pasted or set by code, which the key filter alone would
// not cover. When the normalising step returns false, both lines stay as they are.
void frmMsgboxSignUp::Text5_Change()
{
    if (member_controls::NormaliseAmountBox(Text5)) ShowPreview();
}
