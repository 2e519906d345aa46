// The editor's load of the entry and the redraw of its list after the menu picker.
#include "core/ErrorScope.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "platform/ListView.h"
#include "waiting_reservation/frmWaitEdit.h"
#include <QCheckBox>
#include <QLineEdit>

namespace wait_edit {

std::optional<EditEntry> ReadEditEntry(const QString& reply)
{
    if (!reply.contains(QStringLiteral("personcounts"))) return std::nullopt;
    EditEntry e;
    e.phone = TaggedField(reply, QStringLiteral("phone"));
    e.partyText = TaggedField(reply, QStringLiteral("personcounts")).value_or(QString());
    e.party = PartySizeText::Read(e.partyText);
    e.together = TaggedField(reply, QStringLiteral("CheckTable")) == QStringLiteral("Y");
    e.tokens = lib_MenuAdd::TryTOKEN_Order(reply);
    e.lines = menu_lines::ReadMenuLineRows(reply);
    return e;
}

} // namespace wait_edit

// The party is the editor's state: without it the reply is not the entry. The seat wish comes
// after it and is sent back with every save: a reply cut after the party would send "N" for it.
const detail::OrderFields wait_edit::LoadFields{
    QStringLiteral("personcounts"),
    {"phone", "CheckTable"},
    {},
};

bool frmWaitEdit::Load_웨이팅데이터()
{
    Alive alive(*this);
    const QString reply =
        LoadReply(QStringLiteral("Load_웨이팅데이터"), QStringLiteral("/Admin/WaittingLoad.php"), QStringLiteral("WaitNum"),
                  wait_edit::LoadFields);
    // The editor may have been closed while the request let window events run.
    if (!alive) return true;
    // No answer, or a reply without the party or cut short (not this entry): the editor keeps what
    // it shows and tries again.
    const std::optional<wait_edit::EditEntry> e = wait_edit::ReadEditEntry(reply);
    if (!e) {
        LoadUnanswered();
        return true;
    }
    ShowEditEntry(*e);
    LoadAnswered();
    return true;
}

std::vector<QWidget*> frmWaitEdit::TypedInputs() { return {Text8, Text1, Text2, Text4, Text3, Check5, Check6}; }

void frmWaitEdit::ShowEditEntry(const wait_edit::EditEntry& e)
{
    ErrorScope eh(QStringLiteral("frmWaitEdit"), QStringLiteral("Load_웨이팅데이터"), ErrorScope::Drop());
    eh.on(4, [&] {
        if (e.phone) Text6->setText(*e.phone);
    });
    eh.on(5, [&] {
        m_PersonType = e.party.type;
        m_loadedParty = e.partyText;
        if (!e.party.known()) return;
        if (m_PersonType == QStringLiteral("0")) {
            Text8->setText(e.party.first);
        } else if (m_PersonType == QStringLiteral("1")) {
            Text1->setText(e.party.first);
            Text2->setText(e.party.second);
        } else {
            Text4->setText(e.party.first);
            Text3->setText(e.party.second);
        }
        showPartyPanel(m_PersonType);
    });
    eh.on(6, [&] {
        Check5->setChecked(e.together);
        Check6->setChecked(!e.together);
    });
    eh.on(7, [&] {
        StartUp::g_SelectedOrder = e.tokens.value_or(QString());
        m_linesUnreadable = !e.tokens;
    });
    eh.on(8, [&] { menu_lines::FillMenuLines(L1, nullptr, e.lines); });
    m_loaded = true;
}

bool frmWaitEdit::Disp_메뉴()
{
    ErrorScope eh(QStringLiteral("frmWaitEdit"), QStringLiteral("Disp_메뉴"));
    MenuLineText text;
    eh.on(1, [&] { text = lib_MenuAdd::XML_Order(StartUp::g_SelectedOrder); });
    // The picker's lines as the save will write them: a main row's price is the line total as a
    // plain number, an option's the "+1,000원" of the conversion.
    eh.on(2, [&] {
        menu_lines::FillMenuLines(L1, nullptr, menu_lines::ReadMenuLineRows(text, menu_lines::MainPriceCell::AsReceived));
    });
    return true;
}
