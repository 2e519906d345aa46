/*
 * Sends a reservation's state changes to the server and opens two helper windows, one for stock
 * phrases and one for the edit history. The state buttons check which action panel is visible,
 * then pass a code such as "Y" or "finish" to ChangeState, which builds the request and hands it
 * to StateChange. The visible panel comes from the last answered load, which also fills the table
 * box and the history text used here.
 */
#include "waiting_reservation/frmZZimLoading.h"
#include "platform/Dialogs.h"
#include "platform/Panel.h"
#include "takeout_delivery/frmCommentLoading.h"
#include "waiting_reservation/frmZZimEditList.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using zzim_detail::ActionPanel;

namespace {
const QString kStatePath = QStringLiteral("/Admin/zzimstatechangeYN.php");
}

bool frmZZimLoading::ChangeState(const QString& YNt, QLineEdit* answerBox, const QString& logName, After after,
                                 const QString& doneText)
{
    // A null answerBox means the action has no answer to type, so the fixed word goes out as the
    // reason.
    const QString reason = answerBox ? answerBox->text() : QStringLiteral("완료");
    // Captured before the request starts and copied into the callback, so TakeAsFilled works on
    // what was sent, not on what is typed meanwhile.
    const SentValues sent = Sending({answerBox, Text1});
    return StateChange(logName, kStatePath,
                       {{QStringLiteral("zzimnum"), QString::number(g_MemberID)}, {QStringLiteral("YNt"), YNt},
                        {QStringLiteral("reason"), reason}, {QStringLiteral("table"), Text1->text()}},
                       after, false, doneText, [this, sent] { TakeAsFilled(sent); });
}

// Each button acts only while its panel shows: a panel is shown by an answered load of this
// reservation, so no change goes out on a state the window does not know.

void frmZZimLoading::Command4_Click()
{
    Act(QStringLiteral("Command4_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject)) ChangeState(QStringLiteral("Y"), Text2, QStringLiteral("Command4"));
    });
}

void frmZZimLoading::Command3_Click()
{
    Act(QStringLiteral("Command3_Click"), [this] {
        if (panelShown(ActionPanel::AcceptReject)) ChangeState(QStringLiteral("N"), Text2, QStringLiteral("Command3"));
    });
}

void frmZZimLoading::Command22_Click()
{
    Act(QStringLiteral("Command22_Click"), [this] {
        // With no answer box the reason is "완료"; the table in Text1 still goes along.
        if (panelShown(ActionPanel::CancelFinish))
            ChangeState(QStringLiteral("finish"), nullptr, QStringLiteral("Command22"));
    });
}

void frmZZimLoading::Command6_Click()
{
    Act(QStringLiteral("Command6_Click"), [this] {
        if (!panelShown(ActionPanel::CancelFinish)) return;
        // Checked ahead of both branches, so a no-show needs an answer as much as a cancellation
        // does.
        if (Text3->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("취소답변을 작성후 클릭해주세요."));
            return;
        }
        // A ticked Check1 sends "noshow" at once; unticked, "X" goes out only after a Yes to the
        // question.
        if (Check1->isChecked()) {
            ChangeState(QStringLiteral("noshow"), Text3, QStringLiteral("Command6(1)"));
            return;
        }
        if (platform::MsgBox(QStringLiteral("주문건을 취소하시곘습니까?"), platform::MsgButtons::YesNo) != platform::vbYes)
            return;
        ChangeState(QStringLiteral("X"), Text3, QStringLiteral("Command6(2)"));
    });
}

void frmZZimLoading::Command7_Click()
{
    Act(QStringLiteral("Command7_Click"), [this] {
        // ViewOfState gives this panel to "N", "noshow", "X" and "finish", so "S" reopens a closed
        // reservation.
        if (!panelShown(ActionPanel::Standby)) return;
        // Back to standby always stays and shows the reservation again.
        ChangeState(QStringLiteral("S"), Text2, QStringLiteral("Command7"), After::Reload,
                    QStringLiteral("상태변경완료!"));
    });
}

void frmZZimLoading::OpenPhrases(const QString& procedure, const QString& caption)
{
    Act(procedure, [this, caption] {
        // Both callers use the same "예약" group; only the caption differs.
        frmCommentLoading::Open(QStringLiteral("예약"), caption, [this](frmCommentLoading& picker) { ShowOverShadow(picker); });
    });
}

void frmZZimLoading::Command20_Click() { OpenPhrases(QStringLiteral("Command20_Click"), QStringLiteral("상용구 (예약)")); }
void frmZZimLoading::Command21_Click() { OpenPhrases(QStringLiteral("Command21_Click"), QStringLiteral("상용구 (예약취소)")); }

void frmZZimLoading::Command23_Click()
{
    Act(QStringLiteral("Command23_Click"), [this] {
        if (m_수정내역.isEmpty()) {
            platform::MsgBox(QStringLiteral("수정내역이 없습니다."));
            return;
        }
        frmZZimEditList& list = platform::Forms::get<frmZZimEditList>();
        list.Load();
        ShowOverShadow(list, [&] {
            list.m_FirstActivated = true;
            if (list.EditCaption) list.EditCaption->setText(m_수정내역);
        });
        // The list may already be unloaded when ShowOverShadow returns.
        if (list.isLoaded()) list.Unload();
    });
}
