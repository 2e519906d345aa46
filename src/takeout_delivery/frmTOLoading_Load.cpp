#include "takeout_delivery/frmTOLoading.h"
#include "core/ErrorScope.h"
#include "core/Log.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/lib_MenuAdd.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace takeout_detail {

StateView ViewOfState(const QString& YN)
{
    if (YN == QStringLiteral("대기")) return {ActionPanel::AcceptReject, true, true};
    if (YN == QStringLiteral("접수")) return {ActionPanel::InProgress, true, true};
    if (YN == QStringLiteral("픽업") || YN == QStringLiteral("준비")) return {ActionPanel::InProgress, true, false};
    for (const char* closed : {"거절", "noshow", "취소", "완료"})
        if (YN == QString::fromUtf8(closed)) return {ActionPanel::Closed, false, false};
    return {};
}

TakeoutDetail ReadTakeoutDetail(const QString& reply)
{
    auto field = [&](const char* name) { return TaggedField(reply, QString::fromUtf8(name)); };
    TakeoutDetail d;
    d.mnums = field("mnums").value_or(QString());
    if (auto v = field("requestname")) d.title = *v;
    d.requestname = field("requestname").value_or(QString());
    d.regdate = field("regdate").value_or(QString());
    d.daytimes = field("daytimes").value_or(QString());
    d.phone = field("phone").value_or(QString());
    d.CARnumber = field("CARnumber").value_or(QString());
    d.car = {QStringLiteral("차량번호: ") + field("tocarNumber").value_or(QString()),
             QStringLiteral("차량종류: ") + field("tocarKind").value_or(QString()),
             QStringLiteral("차랑색상: ") + field("tocarColor").value_or(QString())};
    if (const auto ys = field("TOWhereYNs")) d.place = ys->isEmpty() ? QStringLiteral("포장") : field("TOWhereYN").value_or(QString());
    if (const auto pay = field("pay")) {
        if (*pay == QStringLiteral("0")) d.pay = 0;
        if (*pay == QStringLiteral("1")) d.pay = 1;
        if (*pay == QStringLiteral("2")) d.pay = 2;
    }
    if (reply.contains(QStringLiteral("timeeffect"))) {
        const auto arrived = field("TODTGet");
        const auto minutes = field("timeeffect");
        if (arrived && minutes)
            d.remain = *minutes + (*arrived == QStringLiteral("Y") ? QStringLiteral("분전 (도착)") : QStringLiteral("분전"));
    }
    const QString where = field("where").value_or(QString());
    if (where == QStringLiteral("포장")) d.where = 0;
    else if (where == QStringLiteral("매장")) d.where = 1;
    else if (where == QStringLiteral("드라이브쓰루")) d.where = 2;
    d.YN = field("YN").value_or(QString());
    d.state = ViewOfState(d.YN);
    const std::optional<OrderTokenString> tokens = lib_MenuAdd::TryTOKEN_Order(reply);
    d.tokens = tokens.value_or(QString());
    d.menuUnreadable = !tokens;
    d.lines = menu_lines::ReadMenuLineRows(reply);
    return d;
}

} // namespace takeout_detail

using takeout_detail::ActionPanel;

// Every field the window fills, except those a whole order may lack (each still closed where it
// stands): the car of an order that is not at the drive-through, and the remaining time (with its
// arrival mark) of an order that has none.
const detail::OrderFields takeout_detail::LoadFields{
    QStringLiteral("YN"),
    {"mnums", "requestname", "regdate", "daytimes", "phone", "CARnumber", "TOWhereYNs", "TOWhereYN", "pay", "where"},
    {"tocarNumber", "tocarKind", "tocarColor", "timeeffect", "TODTGet"},
};

bool frmTOLoading::Load_포장데이터()
{
    Alive alive(*this);
    StartUp::g_SelectedOrder.clear();
    const QString reply =
        LoadReply(QStringLiteral("Load_포장데이터"), QStringLiteral("/Admin/TOstateload.php"), QStringLiteral("TONum"),
                  takeout_detail::LoadFields, 2);
    if (!alive) return true;
    if (reply.isEmpty()) {
        // No answer, or not the order: nothing may be sent on a state the window does not know,
        // the inputs of the in-progress panel and the menu edit included.
        if (Text1) Text1->setEnabled(false);
        if (Command2) Command2->setEnabledFlag(false);
        if (Command5) Command5->setEnabledFlag(false);
        if (Command14) Command14->hide();
        // The staff's unsaved edit stays theirs: shown and marked, and what a later edit starts from.
        if (m_unsavedMenu) StartUp::g_SelectedOrder = *m_unsavedMenu;
        ShowMenuLines(nullptr);
        LoadUnanswered();
        return true;
    }
    ShowTakeoutDetail(takeout_detail::ReadTakeoutDetail(reply));
    LoadAnswered();
    return true;
}

void frmTOLoading::ShowTakeoutDetail(const takeout_detail::TakeoutDetail& d)
{
    ErrorScope eh(QStringLiteral("frmTOLoading"), QStringLiteral("Load_포장데이터"), ErrorScope::Drop());
    // Only a reply that names the order's state comes here: the lists then hold the order's own
    // choice, and may be sent.
    showFound(true);
    eh.on(4, [&] {
        회원번호 = d.mnums;
        lblTitle->setText(d.title);
        Label3->setText(d.regdate);
        Label5->setText(d.daytimes);
        Label9->setText(d.requestname);
        Label11->setText(d.phone);
        Label19->setText(d.CARnumber);
    });
    eh.on(5, [&] {
        for (size_t i = 0; i < d.car.size(); ++i) lbl드라이브쓰루[i]->setText(d.car[i]);
    });
    eh.on(6, [&] { Label16->setText(d.place); });
    eh.on(7, [&] { Combo1->setCurrentIndex(d.pay); });
    eh.on(8, [&] { Label7->setText(d.remain); });
    eh.on(9, [&] { Combo2->setCurrentIndex(d.where); });
    // Set as the state has them, never disabled or hidden on the way: the message box and the
    // answer staff are typing in keep the keys.
    eh.on(10, [&] {
        Text1->setEnabled(d.state.inputs);
        Command2->setEnabledFlag(d.state.inputs);
        Command5->setEnabledFlag(d.state.inputs);
    });
    eh.on(11, [&] { ShowActionPanel(d.state.panel); });
    eh.on(12, [&] { Command14->setVisible(d.state.menuEdit); });
    // A menu edit the server has not taken is shown in place of the order's lines (and is what
    // the next "메뉴수정" starts from), so it is never lost to a reload.
    const QString dropped = SettleUnsavedMenu(d);
    eh.on(14, [&] {
        StartUp::g_SelectedOrder = m_unsavedMenu ? *m_unsavedMenu : d.tokens;
        m_menuUnreadable = !m_unsavedMenu && d.menuUnreadable;
    });
    eh.on(15, [&] {
        m_orderTotal = d.lines.total.value_or(QString());
        ShowMenuLines(&d.lines);
    });
    // Said once the window shows the order's own lines: the edit is gone with this.
    if (!dropped.isEmpty()) platform::MsgBox(takeout_detail::UnsavedDroppedText(dropped));
}
