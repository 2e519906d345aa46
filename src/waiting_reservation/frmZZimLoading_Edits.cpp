// The reservation window's field edits: seat style, name, phone, group, requests, location and
// table, each saved by its own button, and the persons and date panels that open over the darkened
// window. Every save loads the reservation again, so the window shows what the server now holds.
#include "waiting_reservation/frmZZimLoading.h"
#include "core/FormControls.h"
#include "core/Log.h"
#include "core/StartUp.h"
#include "core/lib_File.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/KeyFilter.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "platform/ProgramFolder.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>

using namespace form_controls;
using platform::Panel;
using platform::PanelButton;

namespace zzim_detail {

QString SeatCode(int entry)
{
    switch (entry) {
    case 1: return QStringLiteral("N");
    case 2: return QStringLiteral("Y");
    default: return QString();
    }
}

QString PhoneValue(const QString& text) { return QString(text).remove(QLatin1Char('-')); }

QString MemoValue(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

QString DayValue(const QDate& day) { return QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")); }

} // namespace zzim_detail

namespace {

const QString kEditPath = QStringLiteral("/Admin/zzimedit.php");
constexpr QSize kPanelSize(600, 550);

// The panel's own plain look when the skin picture is missing: a light page under a title strip.
QPixmap plainPanel()
{
    QPixmap pm(kPanelSize);
    pm.fill(QColor(250, 248, 244));
    QPainter p(&pm);
    p.fillRect(QRect(0, 0, kPanelSize.width(), 58), QColor(226, 218, 204));
    p.setPen(QPen(QColor(176, 166, 150), 2));
    p.drawRect(QRect(QPoint(1, 1), kPanelSize - QSize(2, 2)));
    return pm;
}

platform::ClickLabel* closeLabel(QWidget* panel, const QString& name)
{
    auto* l = new platform::ClickLabel(panel);
    l->setObjectName(name);
    l->setGeometry(535, 0, 60, 55);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// A page of the persons panel: one or two count boxes with their captions and "명", and "적용".
Panel* page(QWidget* parent, const QString& name, const QStringList& captions, std::array<QLineEdit**, 2> boxes,
            const QStringList& boxNames, PanelButton** apply, const QString& applyName)
{
    auto* p = new Panel(parent);
    p->setObjectName(name);
    p->setGeometry(90, 140, 420, 309);
    const bool single = captions.size() == 1;
    const int x = single ? 209 : 199;
    for (int i = 0; i < captions.size(); ++i) {
        const int y = single ? 95 : 60 + i * 50;
        QLabel* caption = Label(p, QString(), captions[i], QRect(x - 125, y, 120, 43), 14, true);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* box = TextBox(p, boxNames[i], QRect(x, y, 65, 43));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(BodyFont(14, true));
        box->setText(QStringLiteral("0"));
        *boxes[size_t(i)] = box;
        Label(p, QString(), QStringLiteral("명"), QRect(x + 72, y, 40, 43), 14, true);
    }
    *apply = Button(p, applyName, QStringLiteral("적용"), QRect(105, 190, 201, 81));
    (*apply)->setFont(BodyFont(16, true));
    return p;
}

} // namespace

void frmZZimLoading::createEditPanels(platform::FormWindow* w)
{
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    fra인원 = FramedPanel(w, S("fra인원"), QRect(QPoint(0, 0), kPanelSize));
    Label1 = Label(fra인원, S("Label1"), S("인원 수정"), QRect(13, 11, 255, 36), 16, true);
    lbl인원Close = closeLabel(fra인원, S("lbl인원Close"));
    fra총인원 = page(fra인원, S("fra총인원"), {S("총인원 : ")}, {&Text8, nullptr}, {S("Text8")}, &Command16, S("Command16"));
    fra남여 = page(fra인원, S("fra남여"), {S("남자 : "), S("여자 : ")}, {&Text9, &Text10}, {S("Text9"), S("Text10")},
                 &Command18, S("Command18"));
    fra대소 = page(fra인원, S("fra대소"), {S("대인 : "), S("소인 : ")}, {&Text11, &Text12}, {S("Text11"), S("Text12")},
                 &Command19, S("Command19"));

    fra예약일시 = FramedPanel(w, S("fra예약일시"), QRect(QPoint(0, 0), kPanelSize));
    Label8 = Label(fra예약일시, S("Label8"), S("예약일시 수정"), QRect(13, 11, 255, 36), 16, true);
    lbl예약일시Close = closeLabel(fra예약일시, S("lbl예약일시Close"));
    DTPicker1 = new platform::DatePicker(fra예약일시);
    DTPicker1->setObjectName(S("DTPicker1"));
    DTPicker1->setGeometry(50, 165, 249, 40);
    DTPicker1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DTPicker1->setFont(BodyFont(13));
    Combo3 = DropDown(fra예약일시, S("Combo3"), zzim_detail::HourEntries(), QRect(50, 213, 249, 40));
    Combo4 = DropDown(fra예약일시, S("Combo4"), zzim_detail::MinuteEntries(), QRect(306, 213, 249, 40));
    for (QComboBox* c : {Combo3, Combo4}) c->setFont(BodyFont(13));
    Command9 = Button(fra예약일시, S("Command9"), S("날짜 수정"), QRect(50, 291, 505, 129));
    Command9->setFont(BodyFont(18, true));
}

void frmZZimLoading::Load_EditPanels()
{
    const QString skin = platform::JoinPath(StartUp::g_SkinFolder, QStringLiteral("0407.gif"));
    const bool skinned = !StartUp::g_SkinFolder.isEmpty() && lib_File::FileExists(skin);
    const QPixmap picture = skinned ? QPixmap(skin) : QPixmap();
    for (Panel* p : {fra인원, fra예약일시}) {
        if (!picture.isNull()) {
            p->setPicture(picture);
        } else {
            // Without the artwork the panel draws its own title strip and close mark.
            p->setPicture(plainPanel());
            p->setBorder(QColor(), 0);
        }
        p->move((1024 - p->width()) / 2, (768 - p->height()) / 2);
        p->hide();
    }
    for (platform::ClickLabel* l : {lbl인원Close, lbl예약일시Close}) {
        if (!picture.isNull()) continue;
        l->setFont(platform::WindowFont(QStringLiteral("맑은 고딕"), 20.25, true));
        l->setText(QStringLiteral("✕"));
    }
    for (Panel* pg : {fra총인원, fra대소, fra남여}) pg->move(90, 140);
    // Until a load names the party's type the total is the page to edit.
    fra남여->hide();
    fra대소->hide();
}

void frmZZimLoading::wireEdits()
{
    WireClicks(this, {
        {Command10, &frmZZimLoading::Command10_Click},
        {Command11, &frmZZimLoading::Command11_Click},
        {Command12, &frmZZimLoading::Command12_Click},
        {Command13, &frmZZimLoading::Command13_Click},
        {Command15, &frmZZimLoading::Command15_Click},
        {Command24, &frmZZimLoading::Command24_Click},
        {Command2, &frmZZimLoading::Command2_Click},
        {Command14, &frmZZimLoading::Command14_Click},
        {Command16, &frmZZimLoading::Command16_Click},
        {Command18, &frmZZimLoading::Command18_Click},
        {Command19, &frmZZimLoading::Command19_Click},
        {Command5, &frmZZimLoading::Command5_Click},
        {Command9, &frmZZimLoading::Command9_Click},
    });
    QObject::connect(lbl인원Close, &platform::ClickLabel::clicked, this, [this] {
        try { lbl인원Close_Click(); } catch (...) {}
    });
    QObject::connect(lbl예약일시Close, &platform::ClickLabel::clicked, this, [this] {
        try { lbl예약일시Close_Click(); } catch (...) {}
    });
    // Any day the staff pick is theirs to send, the one the picker showed included.
    QObject::connect(DTPicker1, &platform::DatePicker::picked, this, [this] { m_dayPicked = true; });
    Text5->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Only digits and Backspace may be typed into the phone box.
    platform::InstallKeyPress(Text5, [this](int& KeyAscii) { Text5_KeyPress(KeyAscii); });
}

// ---- saves ----

std::vector<QWidget*> frmZZimLoading::TypedInputs()
{
    return {Text1, Text2, Text3, Combo1, Text4, Text5, Text6, Text7, Text13,
            Text8, Text9, Text10, Text11, Text12, DTPicker1, Combo3, Combo4};
}

void frmZZimLoading::TypedKept(QWidget* input)
{
    if (input && input == DTPicker1) m_dayPicked = true;
}

void frmZZimLoading::SaveField(const QString& button, const QString& path, const Params& params, Panel* panel,
                               const SentValues& sent, const std::function<void()>& showSaved)
{
    Alive alive(*this);
    const std::optional<QString> reply = ServerOperation(button, path, params);
    if (!reply || !alive) return;
    if (reply->isEmpty()) {
        // Nothing tells whether the server took it: say so, show what the server holds, and keep
        // the typed value (and its panel) for another try.
        NoAnswer();
        if (!alive || !Reload()) return;
        HideWait();
        return;
    }
    // The server holds it now: shown before the reload, which may get no answer.
    if (showSaved) showSaved();
    TakeAsFilled(sent);
    if (!Reload()) return;
    if (panel) {
        // Keys staff type on while it closes reach no input of the window beneath.
        ShowOnly({panel}, nullptr);
        HideShadow();
    }
    HideWait();
}

void frmZZimLoading::SaveEdit(PanelButton* button, const QString& field, const QString& value, const SentValues& sent)
{
    if (!button) return;
    const QString name = button->objectName();
    Act(name + QStringLiteral("_Click"), [&] {
        if (!button->enabledFlag() || !m_found) return;
        SaveField(name, kEditPath,
                  {{QStringLiteral("zzimnum"), QString::number(g_MemberID)}, {QStringLiteral("checks1"), field},
                   {QStringLiteral("checks2"), value}},
                  nullptr, sent);
    });
}

void frmZZimLoading::Command10_Click()
{
    if (!Combo1) return;
    // No entry goes out as no seat style, which a load shows as "미선택".
    const int entry = Combo1->currentIndex();
    SaveEdit(Command10, QStringLiteral("standshit"), zzim_detail::SeatCode(entry),
             Sending({Combo1}).showing(Combo1, std::max(0, entry)));
}

void frmZZimLoading::Command11_Click()
{
    if (Text4) SaveEdit(Command11, QStringLiteral("requestname"), Text4->text(), Sending({Text4}));
}

// The phone and the requests go out rewritten (no "-", no line breaks): the box then shows them as
// the server holds them.
void frmZZimLoading::Command12_Click()
{
    if (!Text5) return;
    const QString phone = zzim_detail::PhoneValue(Text5->text());
    SaveEdit(Command12, QStringLiteral("phone"), phone, Sending({Text5}).showing(Text5, phone));
}

void frmZZimLoading::Command13_Click()
{
    if (Text6) SaveEdit(Command13, QStringLiteral("requestoz"), Text6->text(), Sending({Text6}));
}

void frmZZimLoading::Command15_Click()
{
    if (!Text7) return;
    const QString memo = zzim_detail::MemoValue(Text7->toPlainText());
    SaveEdit(Command15, QStringLiteral("memo"), memo, Sending({Text7}).showing(Text7, memo));
}

void frmZZimLoading::Command24_Click()
{
    if (Text13) SaveEdit(Command24, QStringLiteral("xytext"), Text13->text(), Sending({Text13}));
}

void frmZZimLoading::Command2_Click()
{
    Act(QStringLiteral("Command2_Click"), [this] {
        if (!Command2->enabledFlag()) return;
        if (Text1->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("빈칸은 저장할수 없습니다."));
            return;
        }
        if (!m_found) return;
        SaveField(QStringLiteral("Command2"), QStringLiteral("/Admin/zzimedittable.php"),
                  {{QStringLiteral("zzimnum"), QString::number(g_MemberID)}, {QStringLiteral("table"), Text1->text()}},
                  nullptr, Sending({Text1}));
    });
}

// ---- the persons panel ----

void frmZZimLoading::OpenPanel(PanelButton* opener, Panel* panel, const QString& procedure)
{
    Act(procedure, [&] {
        if (!opener->enabledFlag() || !ShowShadow()) return;
        panel->show();
        panel->raise();
    });
}

void frmZZimLoading::ClosePanel(Panel* panel, const QString& procedure)
{
    Act(procedure, [&] {
        panel->hide();
        HideShadow();
    });
}

void frmZZimLoading::Command14_Click() { OpenPanel(Command14, fra인원, QStringLiteral("Command14_Click")); }
void frmZZimLoading::lbl인원Close_Click() { ClosePanel(fra인원, QStringLiteral("lbl인원Close_Click")); }

// A page's button saves only from its page of the open panel: the panel offers no change of type.
void frmZZimLoading::SaveParty(PanelButton* button, Panel* page, const PartySizeText& party,
                               const std::vector<QWidget*>& boxes)
{
    if (!button) return;
    const QString name = button->objectName();
    Act(name + QStringLiteral("_Click"), [&] {
        if (fra인원->isHidden() || page->isHidden() || !m_found) return;
        SaveField(name, kEditPath,
                  {{QStringLiteral("zzimnum"), QString::number(g_MemberID)},
                   {QStringLiteral("checks1"), QStringLiteral("personcount")}, {QStringLiteral("checks2"), party.Text()}},
                  fra인원, Sending(boxes), [this, &party] { Label20->setText(party.LongForm()); });
    });
}

void frmZZimLoading::Command16_Click()
{
    if (Text8) SaveParty(Command16, fra총인원, PartySizeText::Total(Text8->text()), {Text8});
}

void frmZZimLoading::Command18_Click()
{
    if (Text9) SaveParty(Command18, fra남여, PartySizeText::MenWomen(Text9->text(), Text10->text()), {Text9, Text10});
}

void frmZZimLoading::Command19_Click()
{
    if (Text11)
        SaveParty(Command19, fra대소, PartySizeText::AdultsChildren(Text11->text(), Text12->text()),
                  {Text11, Text12});
}

// ---- the date panel ----

void frmZZimLoading::Command5_Click()
{
    // The panel offers the days from the day it is when it opens on.
    if (DTPicker1) DTPicker1->followToday();
    OpenPanel(Command5, fra예약일시, QStringLiteral("Command5_Click"));
}
void frmZZimLoading::lbl예약일시Close_Click() { ClosePanel(fra예약일시, QStringLiteral("lbl예약일시Close_Click")); }

void frmZZimLoading::Command9_Click()
{
    Act(QStringLiteral("Command9_Click"), [this] {
        if (fra예약일시->isHidden() || !m_found) return;
        // The picker holds no day of this reservation and the staff picked none: sent, its
        // default would move the reservation.
        if (!m_dayRead && !m_dayPicked) {
            lib_misc::WriteLog(QStringLiteral("frmZZimLoading→Command9_Click ... <보내지 않음>: 예약일을 읽지 못함"));
            platform::MsgBox(QStringLiteral("예약일을 확인할 수 없습니다.\r\n날짜를 선택해주세요."));
            return;
        }
        // A day picked before midnight is no new day after it: the reservation would move into the
        // past. Its own day may stay.
        const QDate day = DTPicker1->date();
        if (!DTPicker1->allows(day)) {
            lib_misc::WriteLog(QStringLiteral("frmZZimLoading→Command9_Click ... <보내지 않음>: 지난 날짜 ") +
                               zzim_detail::DayValue(day));
            platform::MsgBox(QStringLiteral("지난 날짜로는 변경할 수 없습니다.\r\n날짜를 다시 선택해주세요."));
            return;
        }
        const QString time = Combo3->currentText() + QLatin1Char(' ') + Combo4->currentText();
        SaveField(QStringLiteral("Command9"), QStringLiteral("/Admin/zzimedittime.php"),
                  {{QStringLiteral("zzimnum"), QString::number(g_MemberID)},
                   {QStringLiteral("day"), zzim_detail::DayValue(day)}, {QStringLiteral("time"), time}},
                  fra예약일시, Sending({DTPicker1, Combo3, Combo4}), [this, day, time] {
                      // Staff may have picked another day since the save went out.
                      KeepOwnDay(day);
                      Label5->setText(zzim_detail::DayValue(day) + QLatin1Char(' ') + time);
                  });
    });
}

void frmZZimLoading::Text5_KeyPress(int& KeyAscii)
{
    platform::DigitsOnly(KeyAscii);
}
