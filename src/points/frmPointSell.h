#pragma once
// The point purchase window: the member the points window found (its number in pht), the amount
// of points to buy, a discount on the price or a bonus of points in won or percent, the price, the
// bonus and the points the member holds before and after; the purchase goes to the server paid by
// card or in cash, and the window closes. Its opener learns whether a purchase was sent, and
// which purchase's result is unknown.
#include "core/ServerForm.h"
#include "points/PointPurchase.h"
#include "points/UnknownRequest.h"
#include <QString>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
namespace platform {
class Panel;
class PanelButton;
} // namespace platform

class frmPointSell : public ServerForm {
public:
    frmPointSell();

    // ---- set by the opener (m_FirstActivated is the frame's) ----
    QString m_Caller;   // "포장": centred over the takeout window

    // ---- controls ----
    QLabel* pht = nullptr;              // the member's number, below the visible area
    QLabel* lbl폰 = nullptr;
    QLabel* lbl이름 = nullptr;
    QLabel* lbl성별 = nullptr;
    QLineEdit* txt충전금액 = nullptr;     // the points bought, in won
    QLineEdit* txt추가충전금액 = nullptr;  // the discount or bonus figure
    QComboBox* Combo1 = nullptr;        // "할인", "덤"
    QComboBox* Combo2 = nullptr;        // "원 ", "% "
    QLabel* lbl결제금액 = nullptr;
    QLabel* lbl보너스 = nullptr;
    QLabel* lbl보유포인트 = nullptr;
    QLabel* lbl충전후포인트 = nullptr;
    std::array<platform::Panel*, 7> frLayer{};
    std::array<platform::Panel*, 7> frLabel{};
    std::array<QLabel*, 5> lblLabel{};
    std::array<platform::PanelButton*, 2> CMD{};   // 0 "카드결제", 1 "현금결제"

    // ---- event procedures ----
    void CMD_Click(int Index);
    void CMD_MouseDown(int Index);
    void CMD_MouseUp(int Index);
    void Combo1_Click();
    void Combo2_Click();
    void txt충전금액_Change();
    void txt추가충전금액_Change();
    void txt충전금액_KeyPress(int& KeyAscii);
    void txt추가충전금액_KeyPress(int& KeyAscii);

    // ---- procedures ----
    // Asks the server for the member of pht and shows what it sent; True in every outcome. Only a
    // reply that names that member lets a purchase be sent: no answer says so, and a reply without
    // the member ("없습니당" among them) says that there is no such member.
    bool Load_포인트();
    // Check, confirm and send a purchase; True in every outcome.
    bool Save_카드결제();
    bool Save_현금결제();

    // What this opening came to, for the points window beneath: a purchase was sent (answered or
    // not), so the member's points there are no longer the server's. Set before the request goes
    // out: a request cut off, or a window gone while it waited, counts as sent.
    bool purchaseSent() const { return m_purchaseSent; }
    // An answered load of this opening named the member: the purchase buttons act.
    bool memberLoaded() const { return m_memberLoaded; }
    // A purchase of unknown result that no answered load of its member has followed: the buttons
    // stay disabled. A purchase of this opening without an answer leaves them so for the rest of
    // the opening (no load of this window can tell whether a server still at work booked it);
    // the next opening's load is the fresh one.
    bool purchaseUnknown() const { return points::HoldsBack(m_unknown); }
    // The purchase of unknown result for this member, kept by the points window across the
    // openings of this window: the opener hands it over after Load, and takes it back when the
    // window has closed. While it stands, the next purchase first asks whether to buy again,
    // showing the points when it went out and as this opening's load found them.
    void CarryUnknownPurchase(const std::optional<points::UnknownRequest>& u) { m_unknown = u; }
    const std::optional<points::UnknownRequest>& unknownPurchase() const { return m_unknown; }

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Form_Load() override;
    void LoadOnFirstActivation() override;

private:
    // The recalculation every change of the boxes and lists runs.
    void Recalculate();
    point_purchase::Inputs inputs() const;
    bool Save(const QString& procedure, const QString& payType);
    // The two purchase buttons; on only for a member loaded and no purchase of unknown result
    // that held them back.
    void EnablePay();
    void wireEvents();

    bool m_memberLoaded = false;
    bool m_purchaseSent = false;
    std::optional<points::UnknownRequest> m_unknown;
};
