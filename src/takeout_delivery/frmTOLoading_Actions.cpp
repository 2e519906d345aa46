#include "takeout_delivery/frmTOLoading.h"
#include "platform/Dialogs.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QLineEdit>

using takeout_detail::ActionPanel;

namespace {
const QString kStatePath = QStringLiteral("/Admin/TOstatechangeYN.php");
}

bool frmTOLoading::ChangeState(const QString& YNt, const QString& reason, const QString& logName, After after,
                               bool dropWaitFirst)
{
    return StateChange(logName, kStatePath,
                       {{QStringLiteral("YNt"), YNt}, {QStringLiteral("reason"), reason},
                        {QStringLiteral("zzimnum"), QString::number(g_MemberID)}},
                       after, dropWaitFirst);
}

// Each button acts only while its panel shows: a panel is shown by an answered load of this order,
// so no change goes out on a state the window does not know.

void frmTOLoading::Command4_Click()
{
    Act(QStringLiteral("Command4_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject)) ChangeState(QStringLiteral("Y"), Text2->text(), QStringLiteral("포장수락"));
    });
}

void frmTOLoading::Command3_Click()
{
    Act(QStringLiteral("Command3_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject)) ChangeState(QStringLiteral("N"), Text2->text(), QStringLiteral("포장거절"));
    });
}

void frmTOLoading::Command2_Click()
{
    Act(QStringLiteral("Command2_Click"), [this] {
        if (panelShown(ActionPanel::InProgress) && Command2->enabledFlag())
            ChangeState(QStringLiteral("PU"), Text2->text(), QStringLiteral("포장픽업"));
    });
}

void frmTOLoading::Command9_Click()
{
    Act(QStringLiteral("Command9_Click"), [this] {
        if (panelShown(ActionPanel::InProgress)) ChangeState(QStringLiteral("H"), Text2->text(), QStringLiteral("포장 픽업"));
    });
}

void frmTOLoading::Command6_Click()
{
    Act(QStringLiteral("Command6_Click"), [this] {
        if (!panelShown(ActionPanel::InProgress)) return;
        if (Text3->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("취소답변을 작성후 클릭해주세요."));
            return;
        }
        const bool noshow = Check1->isChecked();
        ChangeState(noshow ? QStringLiteral("noshow") : QStringLiteral("X"), Text3->text(), QStringLiteral("포장취소"),
                    After::CloseOrReload, noshow);
    });
}

void frmTOLoading::Command7_Click()
{
    Act(QStringLiteral("Command7_Click"), [this] {
        if (!panelShown(ActionPanel::Closed)) return;
        if (platform::MsgBox(QStringLiteral("주문건을 대기처리 하시겠습니까?"), platform::MsgButtons::YesNo) != platform::vbYes)
            return;
        ChangeState(QStringLiteral("SB"), Text2->text(), QStringLiteral("대기상태"), After::Reload);
    });
}

void frmTOLoading::Command5_Click()
{
    Act(QStringLiteral("Command5_Click"), [this] {
        if (panelShown(ActionPanel::InProgress) && Command5->enabledFlag())
            ChangeState(QStringLiteral("finish"), Text2->text(), QStringLiteral("계산완료"));
    });
}
