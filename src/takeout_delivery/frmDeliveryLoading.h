#pragma once
// The delivery order window: one delivery order (when it came in, the requested time and the time
// left, address, payment, request, menu lines with the delivery tip, total) and the action panel
// of its state: accept with the delivery minutes or reject, or send out, complete, cancel. The
// board writes its title before showing it.
#include "takeout_delivery/DetailForm.h"
#include "takeout_delivery/MenuLineList.h"
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace platform { class PanelButton; }

namespace delivery_detail {

// Which action panels a state word shows.
struct PanelsView {
    bool acceptReject = false;   // fra수락거절
    bool answerRow = false;      // fra수락거절답변
    bool progress = false;       // fra취소
};
// "대기", "수락" (and "출발", dispatched: the same panel), "거절", "취소", "완료"; any other word
// keeps the panels as they are (none).
std::optional<PanelsView> PanelsOfState(const QString& YN);

// What an answered load shows, read from the whole reply. Every field starts empty: a field the
// reply lacks shows "" (no payment chosen, no total), never the previous load's value.
struct DeliveryDetail {
    QString regdate;         // Label3
    QString memo;            // Label15
    QString requested;       // Label5
    QString remain;          // Label7
    std::optional<bool> minutesShown;   // Text1 and Label10; none without "type1"
    QString address;         // Label9
    int pay = -1;            // Combo1 entry
    bool departEnabled = false;   // Command2
    menu_lines::MenuLines lines;  // menu rows, the tip row, and the total
    bool hasYN = false;
    QString YN;
};
DeliveryDetail ReadDeliveryDetail(const QString& reply);
// What a load's reply must hold to be the order whole (defined beside the loader).
extern const detail::OrderFields LoadFields;

// The minutes box's own rule: the decimal text of the leading number ("045" 45, "4.50" 4.5,
// "12분" 12, "" 0).
QString MinutesText(const QString& typed);

} // namespace delivery_detail

class frmDeliveryLoading : public DetailForm {
public:
    frmDeliveryLoading();

    // ---- controls ----
    std::array<platform::Panel*, 12> frLayer{};
    std::array<platform::Panel*, 12> frLabel{};
    QLabel* Label3 = nullptr;    // 접수일시
    QLabel* Label5 = nullptr;    // 예약일시
    QLabel* Label7 = nullptr;    // 남은시간
    QLabel* Label9 = nullptr;    // 주소
    QLabel* Label15 = nullptr;   // 요청
    QLabel* Label12 = nullptr;   // "합계금액"
    QLabel* Label13 = nullptr;   // the total
    QLabel* Label10 = nullptr;   // "분"
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QComboBox* Combo1 = nullptr; // 현금, 카드, 기타
    platform::Panel* fra수락거절 = nullptr;
    platform::Panel* fra수락거절답변 = nullptr;
    platform::Panel* fra취소 = nullptr;
    QLineEdit* Text1 = nullptr;  // delivery minutes
    QLineEdit* Text2 = nullptr;  // accept/reject answer
    QLineEdit* Text3 = nullptr;  // cancel answer
    QCheckBox* Check2 = nullptr; // 상태 변경시 창닫기 (accept/reject panel)
    QCheckBox* Check3 = nullptr; // 상태 변경시 창닫기 (cancel panel)
    platform::PanelButton* Command2 = nullptr;    // 배달 출발
    platform::PanelButton* Command3 = nullptr;    // 배달 거절
    platform::PanelButton* Command4 = nullptr;    // 배달 수락
    platform::PanelButton* Command5 = nullptr;    // 배달 완료
    platform::PanelButton* Command6 = nullptr;    // 배달 취소
    platform::PanelButton* Command20 = nullptr;   // 상용구 (수락/거절)
    platform::PanelButton* Command21 = nullptr;   // 상용구 (취소)

    // ---- routines ----
    bool Load_배달데이터();
    bool LoadOrder() override { return Load_배달데이터(); }
    void ShowDeliveryDetail(const delivery_detail::DeliveryDetail& d);

    // ---- event procedures ----
    void Command4_Click();
    void Command3_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void Command20_Click();
    void Command21_Click();
    void Text1_Change();
    void Check2_Click() { CloseBox_Click(0); }
    void Check3_Click() { CloseBox_Click(1); }

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Load_OwnPanels() override;
    void HideActionPanels() override;

private:
    // Sends a state word with its answer (and the minutes for an acceptance), says so, then closes
    // or reloads by the close setting.
    void ChangeState(const QString& procedure, platform::Panel* panel, const QString& YNt, bool withMinutes,
                     QLineEdit* answer);
    void OpenPhrases(const QString& procedure, const QString& caption);
    void wireEvents();
    bool m_minutesRewriting = false;
};
