#pragma once
// The waiting entry editor: over the entry window, the staff change the counts of the entry's
// party (in the panel of its party type), its seat wish and the menu lines ordered in advance (in
// the menu picker), and send all three in one save, after which the editor closes.
#include "core/lib_MenuAdd.h"
#include "takeout_delivery/DetailForm.h"
#include "takeout_delivery/MenuLineList.h"
#include "takeout_delivery/UnsavedMark.h"
#include "waiting_reservation/PartySizeText.h"
#include <QString>
#include <array>
#include <optional>
#include <utility>

class QCheckBox;
class QLineEdit;
namespace platform { class PanelButton; }

namespace wait_edit {

// What a load that found "personcounts" gives the editor, read from the whole reply.
struct EditEntry {
    std::optional<QString> phone;      // Text6; none keeps the box as it was
    QString partyText;                 // the "personcounts" field as the server wrote it
    PartySizeText party;               // its type and counts (a missing count tag reads "")
    bool together = false;             // "CheckTable" exactly "Y"
    // The entry's lines as tokens; none when the reply has menu lines that do not convert.
    std::optional<OrderTokenString> tokens;
    menu_lines::MenuLines lines;       // the list, prices formatted, no total shown
};
// None when the reply does not hold "personcounts" anywhere: the load then changes nothing.
std::optional<EditEntry> ReadEditEntry(const QString& reply);
// What a load's reply must hold to be the order whole (defined beside the loader).
extern const detail::OrderFields LoadFields;

// A count box as it is sent: the number the text begins with (blanks skipped, 0 when none) in
// its shortest decimal form: "007" 7, "3명" 3, "2.50" 2.5, "-1" -1, "abc" 0.
QString SentCount(const QString& box);

// The five count boxes of the three panels.
struct CountBoxes {
    QString total;      // Text8
    QString men;        // Text1
    QString women;      // Text2
    QString adults;     // Text4
    QString children;   // Text3
};
// The party text a save sends: the type's counts from its boxes (by SentCount); for a type other
// than "0", "1", "2" the loaded text unchanged, as no panel edits it.
QString PartyToSend(const QString& personType, const CountBoxes& boxes, const QString& loadedText);

// What a save the server answered sent: the entry as the server now holds it.
struct SavedEntry {
    QString party;               // the party text sent
    bool together = false;       // the seat wish sent ("Y")
    OrderTokenString tokens;     // the lines sent, as tokens
};

// The mark over the list after a save that got no answer.
inline const QString UnsavedMarkText = QStringLiteral("※ 수정 내용이 저장되지 않았습니다. 다시 저장해주세요.");

} // namespace wait_edit

class frmWaitEdit : public DetailForm {
public:
    frmWaitEdit();

    // ---- controls ----
    platform::Panel* frLayer4 = nullptr;   // the phone row, frLayer(4)
    QLineEdit* Text6 = nullptr;            // phone (shown, never sent)
    platform::Panel* fra총인원 = nullptr;
    platform::Panel* fra남여 = nullptr;
    platform::Panel* fra대소 = nullptr;
    QLineEdit* Text8 = nullptr;   // total
    QLineEdit* Text1 = nullptr;   // men
    QLineEdit* Text2 = nullptr;   // women
    QLineEdit* Text4 = nullptr;   // adults
    QLineEdit* Text3 = nullptr;   // children
    platform::Panel* ctFrame1 = nullptr;   // seat wish
    QCheckBox* Check5 = nullptr;  // 붙여서 앉아야 돼요
    QCheckBox* Check6 = nullptr;  // 떨어져 앉아도 돼요
    std::array<platform::PanelButton*, 2> CMD{};   // 0 메뉴 선택, 1 수  정
    UnsavedMark lbl미저장;   // over L1 once a save got no answer

    // ---- routines ----
    bool Load_웨이팅데이터();
    bool LoadOrder() override { return Load_웨이팅데이터(); }
    // Redraws the list from g_SelectedOrder after the picker was confirmed.
    bool Disp_메뉴();
    bool Save_웨이팅데이터();

    // ---- event procedures ----
    void CMD_Click(int Index);
    void CMD_MouseDown(int Index);
    void CMD_MouseUp(int Index);
    void Check5_Click();
    void Check6_Click();

    const QString& personType() const { return m_PersonType; }
    // What the last save the server answered sent, once: the entry window shows it even when its
    // reload after the editor gets no answer.
    std::optional<wait_edit::SavedEntry> TakeSaved() { return std::exchange(m_saved, std::nullopt); }

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Load_OwnPanels() override;
    // After a save that got no answer the staff's edit is still only in the editor: a close asks
    // before it drops it (logged).
    bool ReadyToClose(platform::CloseCause cause) override;
    std::vector<QWidget*> TypedInputs() override;

private:
    void ShowEditEntry(const wait_edit::EditEntry& e);
    void showPartyPanel(const QString& type);
    wait_edit::CountBoxes countBoxes() const;
    void wireEvents();

    QString m_PersonType;      // the loaded entry's party type; "" until a load finds one
    QString m_loadedParty;     // the loaded "personcounts" text
    // A load found the entry ("personcounts"): until then nothing may be sent, as the editor would
    // send its design state and whichever order's lines were picked last.
    bool m_loaded = false;
    // The loaded lines did not convert: saving would send the entry without them, unless the
    // picker has been confirmed since (the staff then picked the whole order anew).
    bool m_linesUnreadable = false;
    // A save got no answer: what the editor holds is the staff's and not the server's (marked).
    bool m_saveUnanswered = false;
    std::optional<wait_edit::SavedEntry> m_saved;
};
