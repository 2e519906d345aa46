#include "waiting_reservation/frmZZimLoading.h"
#include "core/ErrorScope.h"
#include "core/FormControls.h"
#include "core/Reply.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zzim_detail {

StateView ViewOfState(const QString& YN)
{
    if (YN == QStringLiteral("S")) return {ActionPanel::AcceptReject, true, true, false};
    if (YN == QStringLiteral("Y")) return {ActionPanel::CancelFinish, true, true, true};
    for (const char* closed : {"N", "noshow", "X", "finish"})
        if (YN == QLatin1String(closed)) return {ActionPanel::Standby, false, true, false};
    return {};
}

QStringList HourEntries()
{
    QStringList l;
    for (const QString& half : {QStringLiteral("오전"), QStringLiteral("오후")})
        for (int h = 0; h < 12; ++h) l << half + QStringLiteral(" %1시").arg(h);
    l << QStringLiteral("오후 12시");
    return l;
}

QStringList MinuteEntries()
{
    QStringList l;
    for (int m = 0; m < 60; m += 10) l << QStringLiteral("%1분").arg(m, 2, 10, QLatin1Char('0'));
    return l;
}

QStringList SeatEntries() { return {QStringLiteral("미선택"), QStringLiteral("좌식"), QStringLiteral("입식")}; }

std::optional<QDate> DayOfText(const QString& text)
{
    // Year, month and day with one separator used twice: "2026-12-13", "2026/12/13", "2026.12.13"
    // (months and days with or without their leading zero).
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

ReservationDetail ReadReservationDetail(const QString& reply)
{
    auto field = [&](const char* name) { return TaggedField(reply, QString::fromUtf8(name)); };
    auto text = [&](const char* name) { return field(name).value_or(QString()); };
    ReservationDetail d;
    d.YN = field("YN");
    if (d.YN) d.state = ViewOfState(*d.YN);
    const auto time = field("time");
    if (time) {
        const QStringList words = time->split(QLatin1Char(' '));
        d.hour = int(HourEntries().indexOf(words.value(0) + QLatin1Char(' ') + words.value(1)));
        d.minute = int(MinuteEntries().indexOf(words.value(2)));
    }
    const auto day = field("day");
    // Only a whole calendar day: the date edit would silently take the nearest day it can.
    if (day) d.day = DayOfText(*day);
    d.regdate = text("regdate");
    if (day || time) d.dayAndTime = day.value_or(QString()) + QLatin1Char(' ') + time.value_or(QString());
    if (const auto c = field("counts")) d.counts = *c + QStringLiteral("회");
    d.yester = text("yester");
    if (const auto ns = field("nscount")) d.noshows = QStringLiteral("NOSHOW : ") + *ns + QStringLiteral("회");
    d.changet = text("changet");
    d.table = text("table");
    d.xytext = text("xytext");
    const QString seat = text("standshit");
    d.seat = seat.isEmpty() ? 0 : seat == QStringLiteral("Y") ? 2 : 1;
    d.party = PartySizeText::Read(text("personcount"));
    d.partyText = d.party.LongForm();
    d.lines = menu_lines::ReadMenuLineRows(reply, menu_lines::MainPriceCell::AsReceived);
    d.requestname = text("requestname");
    d.phone = text("phone");
    d.requestoz = text("requestoz");
    d.memo = WithLineBreaks(text("memo"), QStringLiteral("\n"));
    return d;
}

} // namespace zzim_detail

using zzim_detail::ActionPanel;

// Every field the window fills; the server writes each for every reservation (an empty edit
// history included).
const detail::OrderFields zzim_detail::LoadFields{
    QStringLiteral("YN"),
    {"time", "day", "regdate", "counts", "yester", "nscount", "changet", "table", "xytext", "standshit", "personcount",
     "requestname", "phone", "requestoz", "memo"},
    {},
};

bool frmZZimLoading::Load_예약데이터()
{
    Alive alive(*this);
    const QString reply =
        LoadReply(QStringLiteral("Load_예약데이터"), QStringLiteral("/Admin/zzimstateload.php"), QStringLiteral("zzimnum"),
                  zzim_detail::LoadFields);
    if (!alive) return true;
    if (reply.isEmpty()) {
        // No answer: everything shown and typed stays, so the staff lose nothing and may retry
        // (the reservation may have moved on since the last answered load).
        LoadUnanswered();
        return true;
    }
    ShowReservationDetail(zzim_detail::ReadReservationDetail(reply));
    LoadAnswered();
    return true;
}

void frmZZimLoading::KeepOwnDay(const QDate& day)
{
    DTPicker1->setKept(day);
    m_dayRead = true;
    if (DTPicker1->date() == day) m_dayPicked = false;
}

void frmZZimLoading::ShowOwnDay(const QDate& day)
{
    KeepOwnDay(day);
    DTPicker1->setDate(day);
    // The reservation's own day replaces whatever was picked before.
    m_dayPicked = false;
}

void frmZZimLoading::ShowReservationDetail(const zzim_detail::ReservationDetail& d)
{
    ErrorScope eh(QStringLiteral("frmZZimLoading"), QStringLiteral("Load_예약데이터"), ErrorScope::Drop());
    // Only a reply that names the reservation's state fills the boxes with the reservation's own
    // values; the field saves wait for one.
    m_found = d.YN.has_value();
    eh.on(2, [&] {
        // A reply without a state word leaves no panel: nothing may be sent on a state not known.
        if (!d.YN) {
            HideActionPanels();
            return;
        }
        if (d.state.known) {
            Text1->setEnabled(d.state.tableAndDate);
            Command2->setEnabledFlag(d.state.tableAndDate);
            Command5->setEnabledFlag(d.state.tableAndDate);
        }
        if (d.state.edits) {
            // Once a load has found the reservation accepted these stay usable.
            for (QWidget* c : std::initializer_list<QWidget*>{Combo1, Text4, Text5, Text6, Text7}) c->setEnabled(true);
            for (platform::PanelButton* b : {Command10, Command11, Command12, Command13, Command14, Command15})
                b->setEnabledFlag(true);
        }
        if (platform::Panel* shown = actionPanel(d.state.panel)) {
            // Shown where it lies in the window's order, never raised: an edit panel open over the
            // darkening (a reload after a save without an answer) stays above it until it closes.
            // The panel the state keeps is not hidden on the way: the answer typed in it keeps the
            // keys.
            shown->move(20, 605);
            ShowActionPanel(d.state.panel);
        }
    });
    eh.on(3, [&] {
        Text2->clear();
        Text3->clear();
    });
    eh.on(4, [&] {
        if (d.hour >= 0) Combo3->setCurrentIndex(d.hour);
        if (d.minute >= 0) Combo4->setCurrentIndex(d.minute);
    });
    eh.on(5, [&] {
        // The reservation's own day even when it lies before the first day that may be picked: a
        // save of the time alone sends it as it is, never the picker's limit.
        m_dayRead = false;
        if (d.day) ShowOwnDay(*d.day);
    });
    eh.on(6, [&] {
        Label3->setText(d.regdate);
        Label5->setText(d.dayAndTime);
        Label7->setText(d.counts);
        Label9->setText(d.yester);
        Label29->setText(d.noshows);
    });
    eh.on(7, [&] { m_수정내역 = d.changet; });
    eh.on(8, [&] {
        Text1->setText(d.table);
        Text13->setText(d.xytext);
    });
    eh.on(9, [&] { Combo1->setCurrentIndex(d.seat); });
    eh.on(10, [&] {
        const PartySizeText& p = d.party;
        if (p.type == QStringLiteral("0")) {
            Text8->setText(p.first);
        } else if (p.type == QStringLiteral("1")) {
            Text9->setText(p.first);
            Text10->setText(p.second);
        } else if (p.type == QStringLiteral("2")) {
            Text11->setText(p.first);
            Text12->setText(p.second);
        } else {
            return;
        }
        fra총인원->setVisible(p.type == QStringLiteral("0"));
        fra남여->setVisible(p.type == QStringLiteral("1"));
        fra대소->setVisible(p.type == QStringLiteral("2"));
    });
    eh.on(11, [&] {
        L1->clearSelection();
        Label36->clear();
        menu_lines::FillMenuLines(L1, Label36, d.lines);
    });
    eh.on(12, [&] {
        Text4->setText(d.requestname);
        Text5->setText(d.phone);
        Text6->setText(d.requestoz);
        form_controls::ShowText(Text7, d.memo);
    });
    eh.on(13, [&] { Label20->setText(d.partyText); });
}
