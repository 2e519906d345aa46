#pragma once
// The waiting-list entry window: one waiting entry of the board (who, how many, since when, the
// seat wish and the seat given, the advance order and its total, the state), and the buttons that
// call, notify, seat, settle or cancel it. The board's title stands until the load replaces it
// with the customer's name.
#include "takeout_delivery/DetailForm.h"
#include "takeout_delivery/MenuLineList.h"
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace platform { class PanelButton; }
namespace wait_edit { struct SavedEntry; }

namespace waiting_detail {

// What the state word of an entry shows and allows.
struct StateView {
    QString text;      // Label17
    bool editable;     // cmd수정 enabled
};
// "완료" "입장완료", "완료2" "계산완료(" + paytype + ")", others as received; the entry can be
// edited unless it is "완료", "완료2", "취소" or "delete".
StateView ViewOfState(const QString& YN, const QString& paytype);

// What an answered load shows, read from the whole reply. Every label starts empty: a field the
// reply lacks shows "", never the previous load's value.
struct WaitingDetail {
    QString regdate, names, phone;
    QString waited;                   // "timeeffect" + "분"
    std::optional<StateView> state;   // none when the reply holds no state word
    QString seat;                     // the seat given ("SelectTable")
    QString party;                    // the long form of "personcounts"; "" for an unknown type
    QString together;                 // the seat wish
    menu_lines::MenuLines lines;
};
WaitingDetail ReadWaitingDetail(const QString& reply);
// What a load's reply must hold to be the order whole (defined beside the loader).
extern const detail::OrderFields LoadFields;

inline const QString kMustSitTogether = QStringLiteral("붙여서 앉아야 돼요.");
inline const QString kMaySitApart = QStringLiteral("떨어져 앉아도 괜찮아요.");

} // namespace waiting_detail

class frmWaitLoading : public DetailForm {
public:
    frmWaitLoading();

    // ---- window state ----
    int m_AutoCancelWait = 0;      // non-zero: close after a state change; 0: reload
    QString m_WaittingTableYN;     // exactly "Y": seats are given here and payment is recorded

    // ---- controls ----
    std::array<platform::Panel*, 12> frLayer{};   // 0..5, 8, 9 fields; 6 state panel; 11 cancel panel
    QLabel* Label3 = nullptr;    // 접수일시
    QLabel* Label9 = nullptr;    // 고객명
    QLabel* Label11 = nullptr;   // 전화번호
    QLabel* Label13 = nullptr;   // 지난시간
    QLabel* Label5 = nullptr;    // 인원
    QLabel* Label7 = nullptr;    // 합석여부
    QLabel* lbl좌석 = nullptr;    // the seat given
    QLabel* Label14 = nullptr;   // 합계금액
    QLabel* Label17 = nullptr;   // 현재상태
    QLabel* Label29 = nullptr;   // NOSHOW : 0회
    QLineEdit* Text3 = nullptr;  // cancel answer
    QLineEdit* txt좌석 = nullptr; // seat to give
    QCheckBox* chk노쇼처리 = nullptr;
    QCheckBox* chk상태변경시_창닫기 = nullptr;
    QComboBox* cob계산방법 = nullptr;   // 현금, 카드
    platform::Panel* fra좌석 = nullptr;
    platform::PanelButton* cmd수정 = nullptr;
    platform::PanelButton* Command31 = nullptr;   // 상용구
    platform::PanelButton* Command6 = nullptr;    // 웨이팅 취소
    platform::PanelButton* cmd안내 = nullptr;
    platform::PanelButton* Command9 = nullptr;    // 호출
    platform::PanelButton* cmd입장완료 = nullptr;
    platform::PanelButton* cmd계산완료 = nullptr;

    // ---- routines ----
    // Asks the server for the entry g_MemberID and shows it.
    bool Load_웨이팅데이터();
    bool LoadOrder() override { return Load_웨이팅데이터(); }
    // Shows an answered load; every label it fills is replaced, typed boxes stay.
    void ShowWaitingDetail(const waiting_detail::WaitingDetail& d);

    // ---- event procedures ----
    void Command9_Click();
    void cmd안내_Click();
    void cmd입장완료_Click();
    void cmd계산완료_Click();
    void Command6_Click();
    void Command31_Click();
    void cmd수정_Click();
    void chk상태변경시_창닫기_Click() { CloseBox_Click(0); }

    int* closeSettingCopy() override { return &m_AutoCancelWait; }

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Load_OwnPanels() override;
    void HideActionPanels() override { showPanels(false); }

private:
    enum class Then { CloseOrReload, CloseOnly };
    // Posts a state word with its further parameters and the number last; then says doneText
    // (when given) and closes or reloads. No answer says so, keeps the window open and reloads
    // (CloseOrReload) or leaves it as it is (CloseOnly).
    enum class Sent { WindowGone, Answered, NoAnswer };
    Sent SendState(const QString& logName, const QString& word, const Params& further, Then then,
                   const QString& doneText = QString());
    // The cancel and state panels show only once a load has told the entry's state.
    bool panelsShown() const;
    void showPanels(bool on);
    void wireEvents();
    // What the entry editor saved, as a load of the entry would show it: its party, seat wish and
    // lines with their total.
    void ShowSavedEdit(const wait_edit::SavedEntry& saved);
    // The entry's lines and their total, the list rebuilt from nothing.
    void ShowLines(const menu_lines::MenuLines& lines);
    // The title the board gave this opening (from its list row), taken at the first load: a reply
    // without a name shows it again rather than a name an earlier load showed.
    std::optional<QString> m_openerTitle;
};
