#include "waiting_reservation/frmWaitLoading.h"
#include "core/ErrorScope.h"
#include "core/Reply.h"
#include "platform/ListView.h"
#include "platform/PanelButton.h"
#include "waiting_reservation/PartySizeText.h"
#include <QLabel>

namespace waiting_detail {

StateView ViewOfState(const QString& YN, const QString& paytype)
{
    if (YN == QStringLiteral("완료")) return {QStringLiteral("입장완료"), false};
    if (YN == QStringLiteral("완료2")) return {QStringLiteral("계산완료(") + paytype + QLatin1Char(')'), false};
    const bool closed = YN == QStringLiteral("취소") || YN == QStringLiteral("delete");
    return {YN, !closed};
}

WaitingDetail ReadWaitingDetail(const QString& reply)
{
    auto field = [&](const char* name) { return TaggedField(reply, QString::fromUtf8(name)); };
    WaitingDetail d;
    d.regdate = field("regdate").value_or(QString());
    d.names = field("names").value_or(QString());
    d.phone = field("phone").value_or(QString());
    if (auto v = field("timeeffect")) d.waited = *v + QStringLiteral("분");
    if (auto YN = field("YN")) d.state = ViewOfState(*YN, field("paytype").value_or(QString()));
    d.seat = field("SelectTable").value_or(QString());
    d.party = PartySizeText::Read(field("personcounts").value_or(QString())).LongForm();
    d.together = field("CheckTable") == QStringLiteral("Y") ? kMustSitTogether : kMaySitApart;
    d.lines = menu_lines::ReadMenuLineRows(reply);
    return d;
}

} // namespace waiting_detail

// Every field the window fills, except the time waited, which a whole entry may lack.
const detail::OrderFields waiting_detail::LoadFields{
    QStringLiteral("YN"),
    {"regdate", "names", "phone", "paytype", "SelectTable", "personcounts", "CheckTable"},
    {"timeeffect"},
};

bool frmWaitLoading::Load_웨이팅데이터()
{
    Alive alive(*this);
    const QString reply =
        LoadReply(QStringLiteral("Load_웨이팅데이터"), QStringLiteral("/Admin/WaittingLoad.php"), QStringLiteral("WaitNum"),
                  waiting_detail::LoadFields);
    // The window may have been closed while the request let window events run.
    if (!alive) return true;
    if (reply.isEmpty()) {
        LoadUnanswered();
        return true;
    }
    ShowWaitingDetail(waiting_detail::ReadWaitingDetail(reply));
    LoadAnswered();
    return true;
}

void frmWaitLoading::ShowWaitingDetail(const waiting_detail::WaitingDetail& d)
{
    ErrorScope eh(QStringLiteral("frmWaitLoading"), QStringLiteral("Load_웨이팅데이터"), ErrorScope::Drop());
    eh.on(3, [&] {
        Label3->setText(d.regdate);
        Label9->setText(d.names);
        Label11->setText(d.phone);
        Label13->setText(d.waited);
    });
    eh.on(4, [&] {
        // A nameless entry shows the board's title for it rather than none, never the name an
        // earlier load showed.
        if (!m_openerTitle) m_openerTitle = lblTitle->text();
        lblTitle->setText(d.names.isEmpty() ? *m_openerTitle : d.names);
    });
    eh.on(6, [&] {
        if (!d.state) {
            // An answer that does not tell the entry's state: no state shown, nothing to change
            // or edit on it.
            Label17->clear();
            cmd수정->setEnabledFlag(false);
            showPanels(false);
            return;
        }
        Label17->setText(d.state->text);
        cmd수정->setEnabledFlag(d.state->editable);
        showPanels(true);
    });
    eh.on(7, [&] { lbl좌석->setText(d.seat); });
    eh.on(8, [&] { Label5->setText(d.party); });
    eh.on(9, [&] { Label7->setText(d.together); });
    eh.on(10, [&] { ShowLines(d.lines); });
}

void frmWaitLoading::ShowLines(const menu_lines::MenuLines& lines)
{
    L1->clearSelection();
    Label14->clear();
    menu_lines::FillMenuLines(L1, Label14, lines);
}
