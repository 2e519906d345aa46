/*
 * Loads one delivery order and fills the window from it. Load_배달데이터 fetches the reply,
 * ReadDeliveryDetail turns it into a plain DeliveryDetail without touching a control, and
 * ShowDeliveryDetail writes that to the controls and picks the panels by state word. The delivery
 * minutes are kept apart from the order, in the settings file: read when the panels are set up and
 * written back as the box changes.
 */
#include "takeout_delivery/frmDeliveryLoading.h"
#include "core/ErrorScope.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_INI.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace delivery_detail {

// An unknown state word gives nullopt, which the caller takes as "leave the panels as they are";
// that differs from "완료", which hides all three.
std::optional<PanelsView> PanelsOfState(const QString& YN)
{
    if (YN == QStringLiteral("대기")) return PanelsView{true, true, false};
    // An order on its way is still to be completed (or cancelled): the accept/reject panel would
    // send an acceptance for it.
    if (YN == QStringLiteral("수락") || YN == QStringLiteral("출발")) return PanelsView{false, false, true};
    if (YN == QStringLiteral("거절") || YN == QStringLiteral("취소")) return PanelsView{true, false, false};
    if (YN == QStringLiteral("완료")) return PanelsView{false, false, false};
    return std::nullopt;
}

DeliveryDetail ReadDeliveryDetail(const QString& reply)
{
    // The result is optional, so a tag the reply lacks can be told from one that is there but
    // empty.
    auto field = [&](const char* name) { return TaggedField(reply, QString::fromUtf8(name)); };
    DeliveryDetail d;
    d.regdate = field("regdate").value_or(QString());
    // The customer's request and the address are shown as the customer wrote them, line breaks
    // included.
    d.memo = WithLineBreaks(field("memo").value_or(QString()), QStringLiteral("\n"));

    const auto type1 = field("type1"), type2 = field("type2"), deliverytime = field("deliverytime");
    // Type "0" twice with an empty deliverytime means no time was requested, and both time fields
    // keep their defaults. Otherwise a timeeffect of "25" shows as "25분전". If one of the three
    // tags is missing, nothing is concluded either way.
    if (type1 && type2 && deliverytime) {
        const bool noTime = *type1 == QStringLiteral("0") && *type2 == QStringLiteral("0") && deliverytime->isEmpty();
        if (!noTime) {
            d.requested = field("deliveryregdate").value_or(QString());
            if (const auto minutes = field("timeeffect")) d.remain = *minutes + QStringLiteral("분전");
        }
    }
    // Without type1 this stays unset, and the minutes box keeps whatever visibility it had.
    if (type1) d.minutesShown = *type1 == QStringLiteral("0");

    const auto address = field("address"), plus = field("addressPlus");
    if (address || plus)
        d.address = WithLineBreaks(address.value_or(QString()) + QLatin1Char(' ') + plus.value_or(QString()),
                                   QStringLiteral("\n"));

    // Only 0, 1 and 2 are taken as list entries; "3" or text that is no number leaves the default.
    if (const auto pay = field("paytype")) {
        const std::optional<std::int32_t> n = compat::CLng(*pay);
        if (n && *n >= 0 && *n <= 2) d.pay = *n;
    }
    // A missing tag compares unequal to "Y", so departure stays disabled unless the reply allows
    // it.
    d.departEnabled = field("DeliverySetting1") == QStringLiteral("Y");

    // The rows add nothing to this window's total: it is the order's total plus the tip.
    d.lines = menu_lines::ReadMenuLineRows(reply);
    d.lines.total.reset();
    // A tip of 0 adds no row but still lets the total be worked out. With totalprice 12000 and a
    // tip of 3000 the list gains a "배달팁" row and the total reads "15,000원"; without either tag no
    // total is set.
    const auto tip = field("deliverytip");
    if (tip && menu_lines::MainRowAmount(*tip) > 0)
        d.lines.rows.push_back({QStringLiteral("배달팁"), QStringLiteral("x1"), *tip, QStringLiteral("main")});
    const auto total = field("totalprice");
    if (tip && total)
        d.lines.total = compat::FormatThousands(menu_lines::MainRowAmount(*total) + menu_lines::MainRowAmount(*tip)) +
                        QStringLiteral("원");

    // Kept apart from the word itself: a reply with no state hides the action panels, while an
    // unknown word leaves them alone.
    if (const auto YN = field("YN")) {
        d.hasYN = true;
        d.YN = *YN;
    }
    return d;
}

// Going to a number and back drops spellings such as a leading zero: "030" becomes "30".
QString MinutesText(const QString& typed) { return compat::NumberText(compat::Val(typed)); }

} // namespace delivery_detail

void frmDeliveryLoading::Load_OwnPanels()
{
    fra수락거절답변->show();
    // The progress panel takes the height of the accept/reject panel, so the two share one place
    // and the shown one has to be raised.
    fra취소->move(fra취소->x(), fra수락거절->y());

    const QString file = detail::ConfigFilePath();
    const QString minutes = lib_INI::ReadINI(QStringLiteral("Set"), QStringLiteral("DeliveryMinute"), file);
    // A missing and an empty setting are treated alike: 30 is written to the file as well, so that
    // file and box agree.
    if (minutes.isEmpty()) {
        lib_INI::WriteINI(QStringLiteral("Set"), QStringLiteral("DeliveryMinute"), QStringLiteral("30"), file);
        Text1->setText(QStringLiteral("30"));
    } else {
        Text1->setText(minutes);
    }
}

void frmDeliveryLoading::HideActionPanels()
{
    if (fra수락거절) fra수락거절->hide();
    if (fra취소) fra취소->hide();
}

// Every field the window fills, except the time left, which a whole order may lack; "mnums" and
// "phone" are not read here.
const detail::OrderFields delivery_detail::LoadFields{
    QStringLiteral("YN"),
    {"regdate", "memo", "type1", "type2", "deliverytime", "deliveryregdate", "address", "addressPlus", "paytype",
     "DeliverySetting1", "deliverytip", "totalprice"},
    {"timeeffect"},
};

bool frmDeliveryLoading::Load_배달데이터()
{
    Alive alive(*this);
    const QString reply =
        LoadReply(QStringLiteral("Load_배달데이터"), QStringLiteral("/Admin/deliveryorderload.php"), QStringLiteral("deliverynum"),
                  delivery_detail::LoadFields);
    // The window may be gone once the reply is back; from here no member may be touched unless it
    // is still alive.
    if (!alive) return true;
    // An empty reply counts as no answer, so the order fields are not overwritten with blanks.
    if (reply.isEmpty()) {
        LoadUnanswered();
        return true;
    }
    ShowDeliveryDetail(delivery_detail::ReadDeliveryDetail(reply));
    LoadAnswered();
    return true;
}

void frmDeliveryLoading::ShowDeliveryDetail(const delivery_detail::DeliveryDetail& d)
{
    ErrorScope eh(QStringLiteral("frmDeliveryLoading"), QStringLiteral("Load_배달데이터"), ErrorScope::Drop());
    eh.on(3, [&] {
        Label3->setText(d.regdate);
        Label15->setText(d.memo);
        Label5->setText(d.requested);
        Label7->setText(d.remain);
        Label9->setText(d.address);
    });
    eh.on(5, [&] {
        if (!d.minutesShown) return;
        Text1->setVisible(*d.minutesShown);
        Label10->setVisible(*d.minutesShown);
    });
    eh.on(7, [&] { Combo1->setCurrentIndex(d.pay); });
    eh.on(9, [&] { Command2->setEnabledFlag(d.departEnabled); });
    // Selection and total of the previous fill are cleared before the new rows go in.
    eh.on(10, [&] {
        L1->clearSelection();
        Label13->clear();
        menu_lines::FillMenuLines(L1, Label13, d.lines);
    });
    eh.on(14, [&] {
        if (!d.hasYN) {
            HideActionPanels();
            return;
        }
        const std::optional<delivery_detail::PanelsView> v = delivery_detail::PanelsOfState(d.YN);
        if (!v) return;
        fra수락거절답변->setVisible(v->answerRow);
        fra수락거절->setVisible(v->acceptReject);
        fra취소->setVisible(v->progress);
        if (v->acceptReject) fra수락거절->raise();
        if (v->progress) fra취소->raise();
    });
}

void frmDeliveryLoading::Text1_Change()
{
    // Setting the text below can raise this event again; the flag makes that inner call return at
    // once, so the file is written once with the final text.
    if (m_minutesRewriting || !Text1) return;
    const QString text = delivery_detail::MinutesText(Text1->text());
    // Text already in its number form is not set again, which leaves the cursor where the staff is
    // typing.
    if (text != Text1->text()) {
        m_minutesRewriting = true;
        Text1->setText(text);
        Text1->setCursorPosition(int(text.size()));
        m_minutesRewriting = false;
    }
    // The box's text is what an acceptance sends: the file keeps it at every keystroke.
    ErrorScope eh(QStringLiteral("frmDeliveryLoading"), QStringLiteral("Text1_Change"));
    eh.on(1, [&] { lib_INI::WriteINI(QStringLiteral("Set"), QStringLiteral("DeliveryMinute"), text, detail::ConfigFilePath()); });
}
