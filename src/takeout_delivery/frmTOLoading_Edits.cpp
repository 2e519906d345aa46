// The takeout window's edits beside its state buttons: the customer's urgent message, the payment
// method, the place, the pickup-time request, the menu lines, and the canned phrases for its three
// text boxes.
#include "takeout_delivery/frmTOLoading.h"
#include "core/MenuSave.h"
#include "core/StartUp.h"
#include "platform/Dialogs.h"
#include "platform/PanelButton.h"
#include "takeout_delivery/MenuPicking.h"
#include "takeout_delivery/frmCommentLoading.h"
#include <QComboBox>
#include <QLineEdit>

using takeout_detail::ActionPanel;

namespace {

// The word the server takes for an entry of the place list ("매장" travels as "매장식사"); "" for
// no entry.
QString PlaceWord(int entry)
{
    switch (entry) {
    case 0: return QStringLiteral("포장");
    case 1: return QStringLiteral("매장식사");
    case 2: return QStringLiteral("드라이브쓰루");
    default: return QString();
    }
}

} // namespace

std::vector<QWidget*> frmTOLoading::TypedInputs() { return {Combo1, Combo2}; }

void frmTOLoading::Command10_Click()
{
    Act(QStringLiteral("Command10_Click"), [this] {
        // A message goes only to an order this opening has shown: after a load that failed, the
        // number may name an order the staff never saw (the box can still be filled by "상용구").
        if (!m_found) return;
        if (Text1->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("메세지를 작성후 클릭해주세요."));
            return;
        }
        if (platform::MsgBox(QStringLiteral("메세지를 전송 하시겠습니까?"), platform::MsgButtons::YesNo) != platform::vbYes)
            return;
        Alive alive(*this);
        const std::optional<QString> reply =
            ServerOperation(QStringLiteral("메세지전달"), QStringLiteral("/Admin/to119msg.php"),
                            {{QStringLiteral("msgt"), Text1->text()}, {QStringLiteral("zzimnum"), QString::number(g_MemberID)}});
        if (!reply || !alive) return;
        HideWait();
        // The message stays in its box either way, so the staff can send it again.
        if (reply->isEmpty()) NoAnswer();
    });
}

void frmTOLoading::Command11_Click()
{
    Act(QStringLiteral("Command11_Click"), [this] {
        // Only the loaded order's list is sent; no method chosen: nothing to change (the server
        // would take "-1" over the order's own).
        if (!m_found) return;
        const int entry = Combo1->currentIndex();
        if (entry < 0) return;
        const SentValues sent = Sending({Combo1});
        StateChange(QStringLiteral("결제방법수정"), QStringLiteral("/Admin/toeditpay.php"),
                    {{QStringLiteral("paytype"), QString::number(entry)}, {QStringLiteral("tonum"), QString::number(g_MemberID)}},
                    After::Reload, false, {}, [this, sent] { TakeAsFilled(sent); });
    });
}

void frmTOLoading::Command12_Click()
{
    Act(QStringLiteral("Command12_Click"), [this] {
        if (!m_found) return;
        const QString word = PlaceWord(Combo2->currentIndex());
        if (word.isEmpty()) return;
        // The place label then reads as the order's load shows the place: in the list's words.
        const QString shown = Combo2->itemText(Combo2->currentIndex());
        const SentValues sent = Sending({Combo2});
        StateChange(QStringLiteral("포장여부수정"), QStringLiteral("/Admin/toeditwhere.php"),
                    {{QStringLiteral("wheret"), word}, {QStringLiteral("tonum"), QString::number(g_MemberID)}}, After::Reload,
                    false, {}, [this, shown, sent] {
                        Label16->setText(shown);
                        TakeAsFilled(sent);
                    });
    });
}

void frmTOLoading::Command15_Click()
{
    Act(QStringLiteral("Command15_Click"), [this] {
        if (!panelShown(ActionPanel::InProgress)) return;
        StateChange(QStringLiteral("픽업시간요청"), QStringLiteral("/Admin/TOTimeEditAdmin.php"),
                    {{QStringLiteral("tonum"), QString::number(g_MemberID)}}, After::CloseOrReload);
    });
}

void frmTOLoading::Command14_Click()
{
    Act(QStringLiteral("Sub Command14_Click"), [this] {
        // Shown only by an answered load of an order that is new or accepted.
        if (!Command14 || Command14->isHidden()) return;
        if (m_menuUnreadable) {
            NoAnswer();
            return;
        }
        Alive alive(*this);
        const bool confirmed = menu_picking::PickOrderLines();
        if (!alive || !confirmed) return;
        // The picker hands back lines it built itself; lines that still do not convert are never
        // sent as an empty menu.
        const std::optional<MenuLineText> menu = lib_MenuAdd::TryXML_Order(StartUp::g_SelectedOrder);
        if (!menu) {
            NoAnswer();
            return;
        }
        ShowWait();
        if (!alive) return;
        const OrderTokenString picked = StartUp::g_SelectedOrder;
        const bool saved = lib_misc::Save_메뉴(g_MemberID, *menu);
        if (!alive) return;
        // Refused or unanswered: the edit is shown marked at once, whatever the reload then gets,
        // and the staff are told; the next "메뉴수정" opens the picker on it, and its confirm sends
        // it again.
        if (saved) {
            m_unsavedMenu.reset();
            ShowSavedMenu(picked);
        } else {
            m_unsavedMenu = picked;
            ShowMenuLines(nullptr);
            NoAnswer();
            if (!alive) return;
        }
        Load_포장데이터();
        if (!alive) return;
        HideWait();
    });
}

void frmTOLoading::OpenPhrases(const QString& procedure, const QString& caption)
{
    Act(procedure, [this, caption] {
        frmCommentLoading::Open(QStringLiteral("포장"), caption, [this](frmCommentLoading& picker) { ShowOverShadow(picker); });
    });
}

void frmTOLoading::Command8_Click() { OpenPhrases(QStringLiteral("Command8_Click"), QStringLiteral("상용구 (포장긴급)")); }
void frmTOLoading::Command20_Click() { OpenPhrases(QStringLiteral("Command20_Click"), QStringLiteral("상용구 (포장)")); }
void frmTOLoading::Command21_Click() { OpenPhrases(QStringLiteral("Command21_Click"), QStringLiteral("상용구 (포장)")); }
