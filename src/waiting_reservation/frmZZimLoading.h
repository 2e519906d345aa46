#pragma once
// The reservation window: one reservation of the board, opened over it (the board writes its
// title). It shows the reservation's strips (dates, counts, seat, customer, party, requests, menu
// and total), the action panel of its state (accept or reject, cancel or finish, back to standby)
// and keeps the reservation's edit history for the history window.
#include "platform/DatePicker.h"
#include "takeout_delivery/DetailForm.h"
#include "takeout_delivery/MenuLineList.h"
#include "waiting_reservation/PartySizeText.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
namespace platform {
class ClickLabel;
class PanelButton;
} // namespace platform

namespace zzim_detail {

// The action panel a state word shows (frLayer-like index into the window's three panels).
enum class ActionPanel { None = -1, AcceptReject = 0, CancelFinish = 1, Standby = 2 };

struct StateView {
    ActionPanel panel = ActionPanel::None;
    bool tableAndDate = false;   // Text1, Command2, Command5 enabled (true) or disabled (false)
    bool known = false;          // the word is one of the table's: the enabling above applies
    bool edits = false;          // the controls of state "Y" become enabled (never disabled again)
};
// "S" accept/reject; "Y" cancel/finish with every edit; "N", "noshow", "X", "finish" standby;
// anything else (other case included) changes nothing.
StateView ViewOfState(const QString& YN);

// The hour and minute lists of the date panel.
QStringList HourEntries();     // "오전 0시" … "오전 11시", "오후 0시" … "오후 11시", "오후 12시"
QStringList MinuteEntries();   // "00분" … "50분"
// The seat-style list: codes "", "N", "Y".
QStringList SeatEntries();     // "미선택", "좌식", "입식"

// What an answered load shows, read from the whole reply. A field the reply lacks shows "" (never
// the previous reservation's value); the party page, the time lists and the date keep what they
// showed when the reply has nothing they can take.
struct ReservationDetail {
    std::optional<QString> YN;
    StateView state;
    int hour = -1;                  // Combo3 entry of the time's first two words, -1: keep
    int minute = -1;                // Combo4 entry of the third word, -1: keep
    std::optional<QDate> day;       // a real date (DayOfText), else none (keep)
    QString regdate;                // Label3
    QString dayAndTime;             // Label5
    QString counts;                 // Label7
    QString yester;                 // Label9
    QString noshows;                // Label29
    QString changet;                // m_수정내역
    QString table, xytext;          // Text1, Text13
    int seat = 0;                   // Combo1 entry
    PartySizeText party;            // the page and its boxes, when its type is known
    QString partyText;              // Label20
    menu_lines::MenuLines lines;    // L1 and Label36
    QString requestname, phone, requestoz, memo;   // Text4..Text7 (memo with LF line breaks)
};
ReservationDetail ReadReservationDetail(const QString& reply);
// What a load's reply must hold to be the order whole (defined beside the loader).
extern const detail::OrderFields LoadFields;
// The day of a reservation's "day" text in the forms the server writes: "yyyy-MM-dd", "yyyy/MM/dd"
// or "yyyy.MM.dd"; none for anything else or a day that does not exist.
std::optional<QDate> DayOfText(const QString& text);

// The values the field saves send.
QString SeatCode(int entry);              // "" for "미선택" or no entry, "N" "좌식", "Y" "입식"
QString PhoneValue(const QString& text);  // every "-" removed
QString MemoValue(const QString& text);   // every LF one blank; a CR stays
QString DayValue(const QDate& day);       // "yyyy-MM-dd", whatever the system's locale

} // namespace zzim_detail

class frmZZimLoading : public DetailForm {
public:
    frmZZimLoading();

    // ---- window state ----
    QString m_수정내역;   // the edit history of the last load; "" when there is none

    // ---- controls ----
    std::array<platform::Panel*, 13> frLayer{};   // the strips 0..12
    std::array<platform::Panel*, 14> frLabel{};   // their caption boxes (strip 12's is frLabel(13))
    std::array<QLabel*, 13> lblLabel{};
    QLabel* Label3 = nullptr;    // 접수일시
    QLabel* Label5 = nullptr;    // 예약일시
    QLabel* Label7 = nullptr;    // 총 예약수
    QLabel* Label9 = nullptr;    // 직전예약
    QLabel* Label12 = nullptr;   // 합계금액
    QLabel* Label20 = nullptr;   // 인원
    QLabel* Label29 = nullptr;   // NOSHOW : n회
    QLabel* Label36 = nullptr;   // the total
    QComboBox* Combo1 = nullptr; // 미선택, 좌식, 입식
    QLineEdit* Text1 = nullptr;  // table
    QLineEdit* Text4 = nullptr;  // name
    QLineEdit* Text5 = nullptr;  // phone
    QLineEdit* Text6 = nullptr;  // group
    QPlainTextEdit* Text7 = nullptr;   // requests, several lines
    QLineEdit* Text13 = nullptr; // location
    platform::PanelButton* Command2 = nullptr;    // 저장 (table)
    platform::PanelButton* Command5 = nullptr;    // 수정 (date and time)
    platform::PanelButton* Command10 = nullptr;   // 저장 (seat style)
    platform::PanelButton* Command11 = nullptr;
    platform::PanelButton* Command12 = nullptr;
    platform::PanelButton* Command13 = nullptr;
    platform::PanelButton* Command14 = nullptr;   // 수정 (persons)
    platform::PanelButton* Command15 = nullptr;
    platform::PanelButton* Command24 = nullptr;   // 저장 (location)
    platform::PanelButton* Command23 = nullptr;   // 수정내역

    // The three action panels.
    platform::Panel* fra수락거절 = nullptr;
    platform::Panel* fra취소_계산완료 = nullptr;
    platform::Panel* fra대기 = nullptr;
    QLineEdit* Text2 = nullptr;   // accept/reject answer
    QLineEdit* Text3 = nullptr;   // cancel answer
    QCheckBox* Check1 = nullptr;  // NO SHOW 처리
    QCheckBox* Check2 = nullptr;  // 상태 변경시 창닫기 (accept/reject)
    QCheckBox* Check3 = nullptr;  // 상태 변경시 창닫기 (cancel/finish)
    platform::PanelButton* Command3 = nullptr;    // 예약 거절
    platform::PanelButton* Command4 = nullptr;    // 예약 수락
    platform::PanelButton* Command6 = nullptr;    // 예약 취소
    platform::PanelButton* Command22 = nullptr;   // 계산완료
    platform::PanelButton* Command7 = nullptr;    // 대기 상태
    platform::PanelButton* Command20 = nullptr;   // 상용구 (accept/reject)
    platform::PanelButton* Command21 = nullptr;   // 상용구 (cancel)

    // The persons panel and its three pages.
    platform::Panel* fra인원 = nullptr;
    platform::Panel* fra총인원 = nullptr;
    platform::Panel* fra남여 = nullptr;
    platform::Panel* fra대소 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text12 = nullptr;
    platform::PanelButton* Command16 = nullptr;
    platform::PanelButton* Command18 = nullptr;
    platform::PanelButton* Command19 = nullptr;
    QLabel* Label1 = nullptr;                     // 인원 수정
    platform::ClickLabel* lbl인원Close = nullptr;
    // The date and time panel.
    platform::Panel* fra예약일시 = nullptr;
    QLabel* Label8 = nullptr;                     // 예약일시 수정
    platform::ClickLabel* lbl예약일시Close = nullptr;
    // The reservation's day: from today on (the day it is when the staff choose), or the
    // reservation's own day, which stays as it is unless the staff pick another.
    platform::DatePicker* DTPicker1 = nullptr;
    QComboBox* Combo3 = nullptr;   // hour
    QComboBox* Combo4 = nullptr;   // minute
    platform::PanelButton* Command9 = nullptr;

    // ---- routines ----
    bool Load_예약데이터();
    bool LoadOrder() override { return Load_예약데이터(); }
    void ShowReservationDetail(const zzim_detail::ReservationDetail& d);
    // Sends a state word with the text of the answer box as its reason (the finish, without one,
    // sends "완료") and the table to the server, then by `after` (doneText as StateChange says it).
    // Answered, the answer box and the table count as filled by the server.
    bool ChangeState(const QString& YNt, QLineEdit* answerBox, const QString& logName,
                     After after = After::CloseOrReload, const QString& doneText = {});

    // ---- event procedures ----
    void Check2_Click() { CloseBox_Click(0); }
    void Check3_Click() { CloseBox_Click(1); }
    void Command4_Click();
    void Command3_Click();
    void Command22_Click();
    void Command6_Click();
    void Command7_Click();
    void Command20_Click();
    void Command21_Click();
    void Command23_Click();
    // The field saves.
    void Command10_Click();   // seat style
    void Command11_Click();   // name
    void Command12_Click();   // phone
    void Command13_Click();   // group
    void Command15_Click();   // requests
    void Command24_Click();   // location
    void Command2_Click();    // table
    // The persons panel.
    void Command14_Click();
    void lbl인원Close_Click();
    void Command16_Click();
    void Command18_Click();
    void Command19_Click();
    // The date panel.
    void Command5_Click();
    void lbl예약일시Close_Click();
    void Command9_Click();
    // The phone box's key filter: KeyAscii set to 0 drops the key.
    void Text5_KeyPress(int& KeyAscii);

    bool panelShown(zzim_detail::ActionPanel p) const;

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Load_OwnPanels() override;
    void HideActionPanels() override;
    // The answers, the table and every edit box: the load empties the answers and puts the
    // server's values into the rest.
    std::vector<QWidget*> TypedInputs() override;
    // A day staff had picked, given back after a load, is still their pick.
    void TypedKept(QWidget* input) override;

private:
    // One field save: the request under the button's name, then the reservation loaded again.
    // Answered: the window shows what was saved as a load would (showSaved), whatever the reload
    // then gets, with what was sent from the inputs (`sent`) counted as filled by the server; the
    // panel it was sent from (if any) and the darkening close. No answer: the staff are told, and
    // after the reload the boxes hold what was typed (the panel stays open), so that the save can
    // be tried again.
    void SaveField(const QString& button, const QString& path, const Params& params, platform::Panel* panel,
                   const SentValues& sent, const std::function<void()>& showSaved = {});
    // A "zzimedit" field save of the input `sent` was taken from, when its button is usable and the
    // reservation has been shown.
    void SaveEdit(platform::PanelButton* button, const QString& field, const QString& value, const SentValues& sent);
    void SaveParty(platform::PanelButton* button, platform::Panel* page, const PartySizeText& party,
                   const std::vector<QWidget*>& boxes);
    // The reservation's own day in the date panel, as a load that read it shows it.
    void ShowOwnDay(const QDate& day);
    // The reservation's own day as the shop now holds it, the picker's day left as it is: a day
    // staff picked since stays their pick.
    void KeepOwnDay(const QDate& day);
    void OpenPanel(platform::PanelButton* opener, platform::Panel* panel, const QString& procedure);
    void ClosePanel(platform::Panel* panel, const QString& procedure);
    void createEditPanels(platform::FormWindow* w);
    void Load_EditPanels();
    void wireEdits();
    // An answered load found the reservation (its state word) in this opening: only then are the
    // boxes the reservation's and may be saved.
    bool m_found = false;
    // Whether the last answered load gave the reservation's own day, and whether the staff picked
    // a day since: a day the reply did not give is never sent unless the staff picked it (the one
    // the picker showed included).
    bool m_dayRead = false;
    bool m_dayPicked = false;

    platform::Panel* actionPanel(zzim_detail::ActionPanel p) const;
    // Shows the action panel of a state and hides the others; none for ActionPanel::None.
    void ShowActionPanel(zzim_detail::ActionPanel p);
    void wireEvents();
    void OpenPhrases(const QString& procedure, const QString& caption);
};
