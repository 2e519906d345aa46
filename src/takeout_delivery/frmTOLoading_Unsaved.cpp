// A menu edit the takeout window could not save: shown as the staff's, marked, in every fill of the
// window; nothing that ends the order's editing goes out while it stands ("계산 완료" would charge a
// total the server does not hold); a close asks; an answered load settles it.
#include "takeout_delivery/frmTOLoading.h"
#include "core/CloseUnsaved.h"
#include "core/Log.h"
#include "core/compat.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include <QLabel>
#include <QRegularExpression>

namespace takeout_detail {

namespace {

// The lines as the save writes them, each quantity and line price as its number: the server may
// write back "18,750" or "18750.0" for the "18750" it was sent, the same price.
std::optional<MenuLineText> WrittenWithNumbers(const OrderTokenString& tokens)
{
    std::optional<MenuLineText> text = lib_MenuAdd::TryXML_Order(tokens);
    if (!text) return std::nullopt;
    static const QRegularExpression number(QStringLiteral("<(mnucount|mnuprice)>([^<]*)</\\1>"));
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = number.globalMatch(*text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<double> value = compat::CDbl(m.captured(2));
        if (!value) continue;
        out += QStringView(*text).mid(from, m.capturedStart(2) - from);
        out += compat::NumberText(*value);
        from = m.capturedEnd(2);
    }
    out += QStringView(*text).mid(from);
    return out;
}

} // namespace

bool HoldsEdit(const TakeoutDetail& d, const OrderTokenString& edit)
{
    if (d.menuUnreadable) return false;
    const std::optional<MenuLineText> held = WrittenWithNumbers(d.tokens);
    const std::optional<MenuLineText> sent = WrittenWithNumbers(edit);
    return held && sent && !sent->isEmpty() && *held == *sent;
}

QString UnsavedDroppedText(const QString& YN)
{
    return QStringLiteral("주문이 '") + YN +
           QStringLiteral("' 상태가 되어 저장되지 않은 메뉴 수정을 취소했습니다.\r\n서버에 저장된 메뉴를 표시합니다.");
}

} // namespace takeout_detail

void frmTOLoading::ShowMenuLines(const menu_lines::MenuLines* server)
{
    std::optional<menu_lines::MenuLines> unsaved;
    if (m_unsavedMenu) unsaved = menu_lines::ReadOrderTokenRows(*m_unsavedMenu);
    const menu_lines::MenuLines* shown = unsaved ? &*unsaved : server;
    if (shown && L1 && Label13) {
        L1->clearSelection();
        Label13->clear();
        menu_lines::FillMenuLines(L1, Label13, *shown);
    }
    // The total in red beside the mark: it is not the order's total at the server.
    if (Label13) Label13->setStyleSheet(m_unsavedMenu ? QStringLiteral("color:#C00000") : QString());
    lbl메뉴미저장.show(m_unsavedMenu.has_value());
}

void frmTOLoading::ShowSavedMenu(const OrderTokenString& saved)
{
    const std::optional<menu_lines::MenuLines> lines = menu_lines::ReadOrderTokenRows(saved);
    if (lines) ShowMenuLines(&*lines);
}

QString frmTOLoading::SettleUnsavedMenu(const takeout_detail::TakeoutDetail& d)
{
    if (!m_unsavedMenu) return {};
    const QString head = formName() + QStringLiteral("→Load_포장데이터 ... ");
    // The server took the save after all (its answer was lost or came late).
    if (takeout_detail::HoldsEdit(d, *m_unsavedMenu)) {
        lib_misc::WriteLog(head + QStringLiteral("저장되지 않았던 메뉴 수정이 서버에 있음"));
        m_unsavedMenu.reset();
        return {};
    }
    // The order moved on where its menu cannot be edited: the edit can never be sent.
    if (d.state.panel != takeout_detail::ActionPanel::None && !d.state.menuEdit) {
        lib_misc::WriteLog(head + QStringLiteral("저장되지 않은 메뉴 수정을 취소함 (") + d.YN + QStringLiteral("):\r\n") +
                           *m_unsavedMenu);
        m_unsavedMenu.reset();
        return d.YN;
    }
    return {};
}

bool frmTOLoading::MenuEditSettled(const QString& procedure)
{
    if (!m_unsavedMenu) return true;
    lib_misc::WriteLog(formName() + QStringLiteral("→") + procedure +
                       QStringLiteral(" ... <보내지 않음>: 메뉴 수정이 저장되지 않음"));
    platform::MsgBox(takeout_detail::UnsavedRefusal);
    return false;
}

bool frmTOLoading::ReadyToClose(platform::CloseCause cause)
{
    if (!m_unsavedMenu) return true;
    // The mark over the list already says what is not saved: one question.
    if (!close_unsaved::CloseLeavingUnsaved(formName(), cause,
                                            QStringLiteral("TONum=") + QString::number(g_MemberID) +
                                               QStringLiteral(" 메뉴: ") + *m_unsavedMenu))
        return false;
    m_unsavedMenu.reset();
    return true;
}
