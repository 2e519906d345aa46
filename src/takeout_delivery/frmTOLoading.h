#pragma once
// The takeout order window: one takeout order whole (customer, times, car, place, payment, remaining
// time, menu lines and total) and the action panel of its state: accept or reject, the order in
// progress (cancel or no-show, ready, picked up, paid), or back to waiting.
#include "core/lib_MenuAdd.h"
#include "takeout_delivery/DetailForm.h"
#include "takeout_delivery/MenuLineList.h"
#include "takeout_delivery/UnsavedMark.h"
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace platform { class PanelButton; }

namespace takeout_detail {

// The action panel a state word selects (frLayer index), or none.
enum class ActionPanel { None = 0, AcceptReject = 10, InProgress = 11, Closed = 12 };

struct StateView {
    ActionPanel panel = ActionPanel::None;
    bool inputs = false;     // Text1, Command2, Command5 enabled
    bool menuEdit = false;   // Command14 shown
};
// "대기" accept/reject; "접수" in progress with the menu edit; "픽업", "준비" in progress;
// "거절", "noshow", "취소", "완료" closed; anything else none.
StateView ViewOfState(const QString& YN);

// What an answered load shows, read from the whole reply. Every field starts empty: a field the
// reply lacks shows "" (a list selects nothing), never the previous order's value.
struct TakeoutDetail {
    QString mnums;                 // 회원번호
    QString title = QStringLiteral("???");   // lblTitle: requestname, "???" without one
    QString requestname, regdate, daytimes, phone, CARnumber;
    std::array<QString, 3> car;    // "차량번호: ", "차량종류: ", "차랑색상: " + value
    QString place;                 // Label16: "포장" when TOWhereYNs is empty, else TOWhereYN
    int pay = -1;                  // Combo1 entry for "0", "1", "2"; -1 otherwise
    QString remain;                // Label7
    int where = -1;                // Combo2 entry for "포장", "매장", "드라이브쓰루"; -1 otherwise
    QString YN;
    StateView state;
    QString tokens;                // g_SelectedOrder
    bool menuUnreadable = false;   // the reply has menu lines that do not convert to tokens
    menu_lines::MenuLines lines;
};
TakeoutDetail ReadTakeoutDetail(const QString& reply);
// What a load's reply must hold to be the order whole (defined beside the loader).
extern const detail::OrderFields LoadFields;

// Whether the order as loaded holds the lines of an edit: the same lines as the menu save writes
// them (names with their counts, quantities, line prices, option groups, titles and prices); the
// unit prices, which the save does not send, do not count. An order whose lines could not be read
// holds no edit.
bool HoldsEdit(const TakeoutDetail& d, const OrderTokenString& edit);

// Whether two readings of an order's lines are the same order: row for row the same kind and name,
// the same count and price read as amounts ("x 2" and "x 02", "12,500원" and "12500" alike), and
// the same total.
bool SameLines(const menu_lines::MenuLines& a, const menu_lines::MenuLines& b);
// Said when "계산 완료" found the order's lines changed at the server: the window shows them now.
inline const QString LinesChangedText =
    QStringLiteral("다른 곳에서 주문 메뉴가 변경되었습니다.\r\n변경된 메뉴와 합계금액을 확인하신 후 계산 완료를 다시 눌러주세요.");
// Said when "계산 완료" found the order no longer in progress (another client moved it on).
inline const QString DealtElsewhereText = QStringLiteral("이미 다른 곳에서 처리된 주문입니다.");

// What the window says and logs of an unsaved menu edit.
inline const QString UnsavedMarkText =
    QStringLiteral("※ 메뉴 수정이 저장되지 않았습니다. 메뉴수정 버튼으로 다시 저장해주세요.");
inline const QString UnsavedRefusal =
    QStringLiteral("메뉴 수정이 저장되지 않았습니다.\r\n메뉴수정 버튼으로 먼저 저장해주세요.");
// Said once when an answered load shows the order in a state whose menu cannot be edited.
QString UnsavedDroppedText(const QString& YN);

} // namespace takeout_detail

class frmTOLoading : public DetailForm {
public:
    frmTOLoading();

    // ---- window state ----
    int m_AutoCancelTO = 0;   // 1: close after a state change; anything else: reload
    QString 회원번호;           // the order's member number, for the points window
    // The loaded order's menu lines could not be read into g_SelectedOrder: the menu edit would
    // start from none and save the order without them, so it is refused.
    bool m_menuUnreadable = false;
    // The lines of a menu edit whose save did not get through (no answer, an error page or a
    // refusal), for this opening. They are the staff's: every fill of the window shows them, marked
    // as not saved, in place of the server's, and hands them to the next "메뉴수정", whose confirm
    // sends them. Nothing that would end the order's editing is sent meanwhile, and a close asks.
    // They go when a save is answered "성공", when a load shows the server holding them, when a
    // load shows the order where its menu cannot be edited (said once), or by a close the staff
    // confirm.
    std::optional<OrderTokenString> m_unsavedMenu;
    // The total of the order's lines as the last answered load gave them: the amount "계산 완료"
    // hands on, never the total of an edit the server does not hold.
    QString m_orderTotal;

    // ---- controls ----
    std::array<platform::Panel*, 13> frLayer{};   // 4 place, 6 payment, 9 message, 10..12 actions
    std::array<platform::Panel*, 13> frLabel{};   // answer rows of 9, 10, 11
    QLabel* Label3 = nullptr;    // 접수일시
    QLabel* Label9 = nullptr;    // 고객명
    QLabel* Label11 = nullptr;   // 전화번호
    QLabel* Label19 = nullptr;   // 차량번호
    std::array<QLabel*, 3> lbl드라이브쓰루{};
    QLabel* Label5 = nullptr;    // 예약일시
    QLabel* Label7 = nullptr;    // 남은시간
    QLabel* Label13 = nullptr;   // 합계금액
    QLabel* Label16 = nullptr;   // 포장 / 매장 ...
    UnsavedMark lbl메뉴미저장;     // over L1 while an unsaved menu edit stands
    QComboBox* Combo1 = nullptr; // 현금, 카드, 기타
    QComboBox* Combo2 = nullptr; // 포장, 매장, 드라이브쓰루
    QLineEdit* Text1 = nullptr;  // urgent message
    QLineEdit* Text2 = nullptr;  // accept/reject answer
    QLineEdit* Text3 = nullptr;  // cancel answer
    QCheckBox* Check1 = nullptr; // NO SHOW 처리
    QCheckBox* Check2 = nullptr; // 상태 변경시 창닫기 (accept/reject panel)
    QCheckBox* Check3 = nullptr; // 상태 변경시 창닫기 (in-progress panel)
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    platform::PanelButton* Command2 = nullptr;    // 포장 픽업
    platform::PanelButton* Command3 = nullptr;    // 포장 거절
    platform::PanelButton* Command4 = nullptr;    // 포장 수락
    platform::PanelButton* Command5 = nullptr;    // 계산 완료
    platform::PanelButton* Command6 = nullptr;    // 포장 취소
    platform::PanelButton* Command7 = nullptr;    // 대기 상태
    platform::PanelButton* Command8 = nullptr;    // 상용구 (message)
    platform::PanelButton* Command9 = nullptr;    // 준비 완료
    platform::PanelButton* Command10 = nullptr;   // 메세지 전달
    platform::PanelButton* Command11 = nullptr;   // 수정 (payment)
    platform::PanelButton* Command12 = nullptr;   // 수정 (place)
    platform::PanelButton* Command14 = nullptr;   // 메뉴수정
    platform::PanelButton* Command15 = nullptr;   // 픽업시간 요청
    platform::PanelButton* Command20 = nullptr;   // 상용구 (accept/reject answer)
    platform::PanelButton* Command21 = nullptr;   // 상용구 (cancel answer)

    // ---- routines ----
    bool Load_포장데이터();
    bool LoadOrder() override { return Load_포장데이터(); }
    // Shows an answered load; every order field is replaced.
    void ShowTakeoutDetail(const takeout_detail::TakeoutDetail& d);
    // Sends a state value with an answer text to the server, then by `after`.
    bool ChangeState(const QString& YNt, const QString& reason, const QString& logName,
                     After after = After::CloseOrReload, bool dropWaitFirst = false);

    // ---- event procedures ----
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command9_Click();
    void Check2_Click() { CloseBox_Click(0); }
    void Check3_Click() { CloseBox_Click(1); }
    // The edits and the customer message (frmTOLoading_Edits.cpp).
    void Command8_Click();    // phrases into the message box
    void Command10_Click();   // 메세지 전달
    void Command11_Click();   // payment method
    void Command12_Click();   // place
    void Command14_Click();   // 메뉴수정: the menu picker, then the edited lines to the server
    void Command15_Click();   // pickup-time request
    void Command20_Click();   // phrases into both answer boxes
    void Command21_Click();   // the same, beside the cancel answer

    int* closeSettingCopy() override { return &m_AutoCancelTO; }

protected:
    // A close while an unsaved menu edit stands asks first; Yes drops it (logged).
    bool ReadyToClose(platform::CloseCause cause) override;
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Load_OwnPanels() override;
    void HideActionPanels() override;
    // The payment and place lists: the load selects the order's own entries in them.
    std::vector<QWidget*> TypedInputs() override;

private:
    // An answered load of this opening named the order (its state word): only then do the payment
    // and place lists hold the order's own choice, and only then are their edits sent.
    bool m_found = false;
    void showFound(bool found);
    bool panelShown(takeout_detail::ActionPanel p) const;
    // Shows the action panel of a state (raised) and hides the others; none for ActionPanel::None.
    void ShowActionPanel(takeout_detail::ActionPanel panel);
    // Fills the list and total: the unsaved edit where one stands, marked; else the server's lines
    // when given; else the list stays as it is.
    void ShowMenuLines(const menu_lines::MenuLines* server);
    // After a save the server answered: the saved lines, as the server now holds them, whatever the
    // reload that follows gets.
    void ShowSavedMenu(const OrderTokenString& saved);
    // Weighs an unsaved edit against an answered load; the state word the edit was dropped for,
    // or "" when it was not dropped.
    QString SettleUnsavedMenu(const takeout_detail::TakeoutDetail& d);
    // False (the refusal said and logged as not sent) while an unsaved menu edit stands.
    bool MenuEditSettled(const QString& procedure);
    // The order's lines as the list shows them, with the total of the last answered load.
    menu_lines::MenuLines shownLines() const;
    // Loads the order again just before the finish goes out. True when the load was answered, the
    // order is still in progress and its lines are the ones the staff had before them; otherwise
    // the window shows what the load gave (or keeps what it showed), and the finish waits for the
    // staff's next press (logged as not sent).
    bool FinishOnServerLines();
    void wireEvents();
    void OpenPhrases(const QString& procedure, const QString& caption);
};
