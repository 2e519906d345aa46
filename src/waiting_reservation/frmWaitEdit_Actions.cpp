// The editor's buttons: the menu picker and the save of party, seat wish and menu lines.
#include "core/CloseUnsaved.h"
#include "core/StartUp.h"
#include "core/compat.h"
#include "platform/Dialogs.h"
#include "takeout_delivery/MenuPicking.h"
#include "waiting_reservation/frmWaitEdit.h"
#include <QCheckBox>
#include <QLineEdit>

namespace wait_edit {

QString SentCount(const QString& box)
{
    const double v = compat::Val(box);
    return compat::NumberText(v == 0 ? 0.0 : v);   // no "-0"
}

QString PartyToSend(const QString& personType, const CountBoxes& boxes, const QString& loadedText)
{
    if (personType == QStringLiteral("0")) return PartySizeText::Total(SentCount(boxes.total)).Text();
    if (personType == QStringLiteral("1"))
        return PartySizeText::MenWomen(SentCount(boxes.men), SentCount(boxes.women)).Text();
    if (personType == QStringLiteral("2"))
        return PartySizeText::AdultsChildren(SentCount(boxes.adults), SentCount(boxes.children)).Text();
    return loadedText;
}

} // namespace wait_edit

void frmWaitEdit::CMD_Click(int Index)
{
    Act(QStringLiteral("CMD_Click"), [this, Index] {
        if (Index == 1) {
            Save_웨이팅데이터();
            return;
        }
        if (Index != 0) return;
        if (!m_loaded) {
            NoAnswer();
            return;
        }
        Alive alive(*this);
        const bool confirmed = menu_picking::PickOrderLines();
        if (!alive || !confirmed) return;
        // The staff picked the whole order: lines that failed to load no longer stand in the way.
        m_linesUnreadable = false;
        Disp_메뉴();
    });
}

bool frmWaitEdit::Save_웨이팅데이터()
{
    // Nothing is sent for an entry the editor did not load, nor an entry without its lines.
    if (!m_loaded) {
        NoAnswer();
        return true;
    }
    for (QLineEdit* box : {Text8, Text1, Text2, Text3, Text4})
        if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
    const QString party = wait_edit::PartyToSend(m_PersonType, countBoxes(), m_loadedParty);
    const QString table = Check5->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // The tokens are escaped before the conversion: the "+" before each option price and the line
    // breaks of the conversion go out as they are, and the server reads that "+" as a blank.
    const std::optional<MenuLineText> menu =
        m_linesUnreadable ? std::nullopt : lib_MenuAdd::TryXML_Order(lib_MenuAdd::QelEncodeAA(StartUp::g_SelectedOrder));
    if (!menu) {
        NoAnswer();
        return true;
    }
    Alive alive(*this);
    if (platform::MsgBox(QStringLiteral("주문건을 수정하시겠습니까?"), platform::MsgButtons::YesNo) != platform::vbYes)
        return true;
    if (!alive) return true;
    const std::optional<QString> reply =
        ServerOperation(QStringLiteral("cmd수정"), QStringLiteral("/vbPHP/Waittingorderedit.php"),
                        {{QStringLiteral("waitnum"), QString::number(g_MemberID)},
                         {QStringLiteral("personcount"), party},
                         {QStringLiteral("menu"), *menu},
                         {QStringLiteral("table"), table}});
    if (!reply) return true;
    if (reply->isEmpty()) {
        // Nothing tells whether the entry changed: the editor stays, with what the staff entered,
        // marked as not saved.
        m_saveUnanswered = true;
        lbl미저장.show(true);
        NoAnswer();
        return true;
    }
    m_saveUnanswered = false;
    m_saved = wait_edit::SavedEntry{party, table == QStringLiteral("Y"), StartUp::g_SelectedOrder};
    platform::MsgBox(QStringLiteral("수정완료!"));
    if (alive) Unload();
    return true;
}

bool frmWaitEdit::ReadyToClose(platform::CloseCause cause)
{
    if (!m_saveUnanswered) return true;
    // What the save would send now, as its body names it.
    const QString edit = QStringLiteral("waitnum=") + QString::number(g_MemberID) + QStringLiteral("&personcount=") +
                         wait_edit::PartyToSend(m_PersonType, countBoxes(), m_loadedParty) + QStringLiteral("&table=") +
                         (Check5->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")) + QStringLiteral("&menu=") +
                         StartUp::g_SelectedOrder;
    // The red mark over the lines already says what is not saved: one question is enough.
    if (!close_unsaved::CloseLeavingUnsaved(formName(), cause, edit)) return false;
    m_saveUnanswered = false;
    return true;
}
