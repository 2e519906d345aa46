/*
 * Turns button presses on the delivery order window into state-change requests. A state button's
 * handler hands ChangeState its procedure name, the panel it sits on, the state word and the box
 * with the answer text; ChangeState builds the parameters inside Act and passes them to
 * StateChange. Two further buttons open the phrase picker.
 */
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QLineEdit>

namespace {
const QString kStatePath = QStringLiteral("/Admin/deliverystatechangeYN.php");
}

// A button acts only while its panel shows: a panel is shown by an answered load of this order, so
// no change goes out on a state the window does not know.
void frmDeliveryLoading::ChangeState(const QString& procedure, platform::Panel* panel, const QString& YNt,
                                     bool withMinutes, QLineEdit* answer)
{
    // The log name is the part before the first underscore: "Command4_Click" gives "Command4".
    const QString logName = procedure.section(QLatin1Char('_'), 0, 0);
    Act(procedure, [&] {
        if (!panel || panel->isHidden()) return;
        Params params{{QStringLiteral("deliverynum"), QString::number(g_MemberID)}, {QStringLiteral("YNt"), YNt}};
        // Only an acceptance carries the minutes; the other state words go out without that
        // parameter.
        if (withMinutes) params.emplace_back(QStringLiteral("Minutes"), Text1->text());
        // An empty answer box is still sent, as an empty reason.
        params.emplace_back(QStringLiteral("reason"), answer->text());
        StateChange(logName, kStatePath, params, After::CloseOrReload, false, QStringLiteral("상태변경완료!"));
    });
}

void frmDeliveryLoading::Command4_Click()
{
    ChangeState(QStringLiteral("Command4_Click"), fra수락거절, QStringLiteral("수락"), true, Text2);
}

void frmDeliveryLoading::Command3_Click()
{
    ChangeState(QStringLiteral("Command3_Click"), fra수락거절, QStringLiteral("거절"), false, Text2);
}

void frmDeliveryLoading::Command2_Click()
{
    // Departure has a second gate besides its panel: the flag ShowDeliveryDetail sets from the
    // loaded order's DeliverySetting1.
    if (!Command2 || !Command2->enabledFlag()) return;
    ChangeState(QStringLiteral("Command2_Click"), fra취소, QStringLiteral("출발"), false, Text3);
}

void frmDeliveryLoading::Command5_Click()
{
    ChangeState(QStringLiteral("Command5_Click"), fra취소, QStringLiteral("완료"), false, Text3);
}

// Cancelling sends the rejection word, with the cancel answer.
void frmDeliveryLoading::Command6_Click()
{
    ChangeState(QStringLiteral("Command6_Click"), fra취소, QStringLiteral("거절"), false, Text3);
}

// Both phrase buttons ask for the same "배달" phrases; just the caption and the procedure name
// differ.
void frmDeliveryLoading::OpenPhrases(const QString& procedure, const QString& caption)
{
    Act(procedure, [&] {
        frmCommentLoading::Open(QStringLiteral("배달"), caption, [this](frmCommentLoading& picker) { ShowOverShadow(picker); });
    });
}

void frmDeliveryLoading::Command20_Click() { OpenPhrases(QStringLiteral("Command20_Click"), QStringLiteral("상용구 (수락/거절)")); }
void frmDeliveryLoading::Command21_Click() { OpenPhrases(QStringLiteral("Command21_Click"), QStringLiteral("상용구 (취소)")); }
