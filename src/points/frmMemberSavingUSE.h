#pragma once
// The points window ("적립 / 사용"): the takeout window's payment completion opens it to settle the
// order through the customer's membership. It finds the member by phone number (one member with
// details, points and coupons; a choice among several; or the offer to register), estimates what
// the customer pays and earns, has the point-use code sent, and settles in cash, by card or with a
// cash receipt. Narrow (420 pixels: the phone row) until a lookup finds exactly one member, then
// wide (830 pixels: member and payment panels).
//
//   frmMemberSavingUSE.cpp          controls, load, activation, buttons, member list, key filters
//   frmMemberSavingUSE_Lookup.cpp   the member lookup and the one-member fill
//   frmMemberSavingUSE_Pay.cpp      the estimate, the point-use code and the settlement
//   frmMemberSavingUSE_Loaders.cpp  the member detail loaders (by member number or phone)
#include "core/ServerForm.h"
#include "points/MemberReplies.h"
#include "points/UnknownRequest.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
namespace platform {
class ClickLabel;
class ListView;
class Panel;
class PanelButton;
} // namespace platform

class frmMemberSavingUSE : public ServerForm {
public:
    frmMemberSavingUSE();

    // ---- set by the opener ----
    QString m_Caller;   // the opener's channel word ("포장"): placement, lookup, handed on

    // ---- the member record (MemberRecord), as the server sent it ----
    QString m_nums, m_PointUSEYN, m_PointUSE, m_pcash, m_pcard, m_scashcard, m_minscore;
    // ---- the chosen coupon's discount and saving texts ("0" for none) ----
    QString m_discount, m_saving;
    // ---- the same values under the names the member loaders know them by: references, never copies ----
    QString& 회원번호 = m_nums;
    QString& 사용시적립YN = m_PointUSEYN;
    QString& 적립기준 = m_PointUSE;
    QString& 현금적립률 = m_pcash;
    QString& 카드적립률 = m_pcard;
    QString& 현금영수증적립률 = m_scashcard;
    QString& 쿠폰할인값 = m_discount;
    QString& 쿠폰적립값 = m_saving;
    // Whether the member's points reach the least usable points, as the last one-member fill found
    // (commas read whole). No control follows it: the coupon choice decides the send-code button.
    bool m_pointsReachMinimum = false;

    // ---- controls ----
    std::array<platform::ClickLabel*, 2> picTerminate{};   // (0) wide layout, (1) narrow layout
    platform::Panel* shpVLine = nullptr;
    std::array<platform::Panel*, 12> frLayer{};            // 0-7 and 11
    std::array<platform::PanelButton*, 10> CMD{};
    QLineEdit* txt번호 = nullptr;
    QLineEdit* txt금액 = nullptr;
    QLineEdit* txt보유금액 = nullptr;
    QLineEdit* txt인증번호 = nullptr;
    QComboBox* Combo1 = nullptr;
    platform::ListView* L1 = nullptr;   // the coupon rows, beyond the right edge
    platform::ListView* L2 = nullptr;   // the members of a shared number
    std::array<QLabel*, 3> lblValue{};  // the chosen coupon's discount, saving, gift
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;   // name
    QLabel* Label12 = nullptr;   // sex
    QLabel* Label14 = nullptr;   // birthday
    QLabel* Label17 = nullptr;   // phone
    QLabel* Label19 = nullptr;   // level
    QLabel* Label21 = nullptr;   // hidden: the least usable points
    QLabel* Label26 = nullptr;   // the payment line
    QLabel* Label27 = nullptr;   // hidden: the member number the opener gave, or the list's pick
    QLabel* Label29 = nullptr;   // hidden: the opener's channel word
    QLabel* lbl보유 = nullptr;
    QLabel* lbl적립1 = nullptr;
    QLabel* lbl적립2 = nullptr;
    QPlainTextEdit* Text8 = nullptr;   // memo
    QCheckBox* Check1 = nullptr;       // 인스타
    QCheckBox* Check2 = nullptr;       // 페이스북
    QCheckBox* Check3 = nullptr;       // 블로그
    QCheckBox* Check4 = nullptr;       // 기타

    // ---- event procedures ----
    void CMD_Click(int Index);
    void CMD_MouseDown(int Index);
    void CMD_MouseUp(int Index);
    void L2_DblClick();
    void txt번호_KeyPress(int& KeyAscii);
    void txt인증번호_KeyPress(int& KeyAscii);
    void picTerminate_Click(int Index);
    void Combo1_Click();
    // Every change of the amount box and of the points box, typed or written, runs its recalculation.
    void txt금액_Change();
    void txt보유금액_Change();

    // ---- procedures ----
    bool 번호_조회();
    bool 현금_계산();
    bool 카드_계산();
    bool 현금영수증_계산();
    bool 인증번호_전송();
    bool 인증번호_재전송();
    // The recalculations the amount box and the points box run (the payment line, the estimate and
    // the send-code button), as the coupon choice runs its own.
    void 금액_재계산();
    void 포인트_재계산();
    // Procedures no control runs.
    void 리스트_선택();
    void 리스트_다음();
    void 리스트_이전();
    // The member detail loaders (frmMemberSavingUSE_Loaders.cpp): the first loads the member taken
    // from the list of a shared number.
    bool Load_회원정보1();
    bool Load_회원정보2();
    bool Load_회원정보3();

    // ---- shared steps of the lookup and the loaders ----
    // The narrow layout (phone row, close picture 1 and the border line; both panels hidden) or the
    // wide one (member and payment panels, close picture 0).
    void ShowLayout(bool wide);
    // Who fills the window with one member: the lookup by phone also puts the member's phone into
    // the phone box and writes every part of the rates line; a member loader leaves the phone box
    // as it is and writes only the rates the reply names.
    enum class FillBy { Lookup, Loader };
    // The one-member fill: record, coupons and member panel cleared, then filled from the reply
    // (a field the reply lacks shows ""), "사용안함" chosen with its estimate; the payment and code
    // buttons act from now on. The layout is the caller's.
    void FillMember(const points::MemberDetail& member, FillBy by = FillBy::Lookup);
    // The one-member reply in place, wide; a reply that names no member number is no member: the
    // window says it could not read the member and stays narrow with nothing to settle.
    void ShowMemberFound(const points::MemberDetail& member, FillBy by);
    // Rebuilds the coupon list ("사용안함" and its empty row first, then one entry and row per
    // coupon, each starting empty); the selection is the caller's.
    void StoreCoupons(const std::vector<points::CouponRow>& coupons);
    // The list of members that share a number, the first selected.
    void ShowMemberList(const std::vector<points::MemberListRow>& members);
    // Chooses a coupon entry and runs its estimate (a drop-down list signals nothing when the entry
    // it holds is set again).
    void SelectCoupon(int entry);
    // The sign-up offer of a lookup that found nobody: on Yes the registration window opens over
    // the phone number and this window closes after it. False when the window is gone.
    bool OfferSignUp();
    // True once this opening's lookup has answered with one member: until then the payment and
    // code buttons send nothing.
    bool memberLoaded() const { return m_memberLoaded; }
    // True while a settlement of this opening (cash, card or cash receipt) that got no answer the
    // window could read holds the pay buttons back: the payment may have been taken, so they stay
    // disabled until a lookup answers with that same member again (another member's does not).
    bool settlementUnknown() const { return points::HoldsBack(m_settlementUnknown); }
    // The settlement and the point purchase of unknown result of this opening, if any: once an
    // answered lookup of their member showed the points again, the next one for that member first
    // asks whether to send again, with the points then and now (No by default).
    const std::optional<points::UnknownRequest>& unknownSettlement() const { return m_settlementUnknown; }
    const std::optional<points::UnknownRequest>& unknownPurchase() const { return m_purchaseUnknown; }

protected:
    void createOwnControls(platform::FormWindow* w) override;
    void ownControlsDestroyed() override;
    void Form_Load() override;
    void LoadOnFirstActivation() override;

private:
    void makeMemberPanel(QWidget* w);
    void makePaymentPanel(QWidget* w);
    void makeListPanel(QWidget* w);
    void wire();
    void clearRecord();
    void clearMember();
    // The settlement family: one routine, three payment kinds.
    enum class PayKind { Cash, Card, Receipt };
    bool settle(PayKind kind);
    bool sendCode(bool resend);
    void runEstimate();
    // The pay buttons on or off; never on while a settlement of unknown result holds them back.
    void EnablePay(bool on);
    // "포인트 구매": off while a purchase of unknown result holds it back.
    void EnableBuy();
    // "포인트 구매": the purchase window for the member shown; the member is loaded again after
    // a purchase was sent.
    void BuyPoints();
    // The three member loaders are one procedure: `which` (1 to 3) picks the endpoint and the key
    // (`key`, when given, in place of the loader's own).
    bool loadMemberDetail(int which, const std::optional<QString>& key = std::nullopt);
    // The member shown, loaded again by number: after a point purchase the points it shows are
    // the server's.
    void ReloadMember();
    bool m_memberLoaded = false;
    // The member's points as the last answered reply gave them: a settlement sent from here
    // remembers them.
    QString m_pointnumbers;
    std::optional<points::UnknownRequest> m_settlementUnknown;
    std::optional<points::UnknownRequest> m_purchaseUnknown;
};
