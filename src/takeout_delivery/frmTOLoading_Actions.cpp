#include "takeout_delivery/frmTOLoading.h"
#include "platform/Dialogs.h"
#include "points/frmMemberSavingUSE.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include <QCheckBox>
#include <QLabel>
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
// so no change goes out on a state the window does not know. A change after which the order's menu
// can no longer be edited (all but the accept) waits while a menu edit the server has not taken
// stands: it would leave that edit unsendable, and the order charged on what the server holds.

void frmTOLoading::Command4_Click()
{
    Act(QStringLiteral("Command4_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject)) ChangeState(QStringLiteral("Y"), Text2->text(), QStringLiteral("포장수락"));
    });
}

void frmTOLoading::Command3_Click()
{
    Act(QStringLiteral("Command3_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject) && MenuEditSettled(QStringLiteral("Command3_Click")))
            ChangeState(QStringLiteral("N"), Text2->text(), QStringLiteral("포장거절"));
    });
}

void frmTOLoading::Command2_Click()
{
    Act(QStringLiteral("Command2_Click"), [this] {
        if (panelShown(ActionPanel::InProgress) && Command2->enabledFlag() &&
            MenuEditSettled(QStringLiteral("Command2_Click")))
            ChangeState(QStringLiteral("PU"), Text2->text(), QStringLiteral("포장픽업"));
    });
}

void frmTOLoading::Command9_Click()
{
    Act(QStringLiteral("Command9_Click"), [this] {
        if (panelShown(ActionPanel::InProgress) && MenuEditSettled(QStringLiteral("Command9_Click")))
            ChangeState(QStringLiteral("H"), Text2->text(), QStringLiteral("포장 픽업"));
    });
}

void frmTOLoading::Command6_Click()
{
    Act(QStringLiteral("Command6_Click"), [this] {
        if (!panelShown(ActionPanel::InProgress) || !MenuEditSettled(QStringLiteral("Command6_Click"))) return;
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
        if (!panelShown(ActionPanel::InProgress) || !Command5->enabledFlag()) return;
        if (!MenuEditSettled(QStringLiteral("Command5_Click"))) return;
        Alive alive(*this);
        const std::optional<Answer> reply =
            ServerQuery(QStringLiteral("계산완료"), kStatePath,
                        {{QStringLiteral("YNt"), QStringLiteral("finish")}, {QStringLiteral("reason"), Text2->text()},
                         {QStringLiteral("zzimnum"), QString::number(g_MemberID)}});
        if (!reply) return;
        HideWait();
        if (!reply->answered || reply->reply.isEmpty()) {
            // Whether the order was finished is unknown (no answer, or an error page of the server):
            // no points for it now; the window shows what the server holds.
            NoAnswer();
            if (!alive) return;
            ShowWait();
            LoadOrder();
            if (alive) HideWait();
            return;
        }
        if (platform::MsgBox(QStringLiteral("적립을 하시겠습니까?"), platform::MsgButtons::YesNo) == platform::vbYes &&
            alive) {
            if (lblTitle->text() == QStringLiteral("현장접수")) {
                platform::MsgBox(QStringLiteral("비회원 현장접수일경우 적립이 불가능합니다."));
            } else {
                frmMemberSavingUSE& points = platform::Forms::get<frmMemberSavingUSE>();
                QString phone = Label11->text();
                // The order's total as the server gave it, whatever the list shows.
                QString amount = m_orderTotal;
                const QString member = 회원번호;
                ShowOverShadow(points, [&] {
                    points.m_FirstActivated = true;
                    points.m_Caller = QStringLiteral("포장");
                    points.Load();   // its load reads m_Caller
                    points.Label29->setText(QStringLiteral("포장"));
                    points.txt번호->setText(phone.remove(QLatin1Char('-')));
                    points.txt금액->setText(amount.remove(QStringLiteral("원")));
                    points.Label27->setText(member);
                });
            }
        }
        if (!alive) return;
        ShowWait();
        if (CloseOrReload()) HideWait();
    });
}
