// The payment estimate, the point-use code and the settlement of the points window.
#include "core/ErrorScope.h"
#include "core/compat.h"
#include "platform/Dialogs.h"
#include "platform/ListView.h"
#include "platform/Panel.h"
#include "platform/PanelButton.h"
#include "points/PaymentEstimate.h"
#include "points/frmMemberSavingUSE.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

const QString kSettlePath = QStringLiteral("/program/SavingUSECouponCash.php");

// Per payment kind, in the order of PayKind: the procedure's name, the "paytype" sent, the question.
struct PayTexts {
    QString procedure, paytype, question;
};
const PayTexts kPayTexts[] = {
    {QStringLiteral("현금_계산"), QStringLiteral("현금"), QStringLiteral("현금으로 계산하시겠습니까?")},
    {QStringLiteral("카드_계산"), QStringLiteral("카드"), QStringLiteral("카드로 계산하시겠습니까?")},
    {QStringLiteral("현금영수증_계산"), QStringLiteral("현금영수증"), QStringLiteral("현금영수증으로 계산하시겠습니까?")},
};

} // namespace

void frmMemberSavingUSE::runEstimate()
{
    if (!isLoaded()) return;
    points::EstimateInput in;
    in.amount = txt금액->text();
    in.points = txt보유금액->text();
    in.couponChosen = Combo1->currentIndex() > 0;
    in.discount = m_discount;
    in.saving = m_saving;
    in.savingShown = lblValue[1]->text();
    in.PointUSE = m_PointUSE;
    in.PointUSEYN = m_PointUSEYN;
    in.pcash = m_pcash;
    in.pcard = m_pcard;
    in.scashcard = m_scashcard;
    // A number past the double range gives no estimate: the labels keep what they show.
    const std::optional<points::EstimateResult> r = points::Estimate(in);
    if (!r) return;
    Label26->setText(r->payLine);
    lbl적립2->setText(r->savingText);
}

void frmMemberSavingUSE::Combo1_Click()
{
    if (!isLoaded()) return;
    const int entry = Combo1->currentIndex();
    if (entry < 0) return;
    if (entry == 0) {
        for (QLabel* l : lblValue) l->clear();
        m_discount = QStringLiteral("0");
        m_saving = QStringLiteral("0");
        const points::NoCouponButtons b = points::ButtonsForPoints(txt보유금액->text());
        CMD[5]->setEnabledFlag(b.sendCode);
        // Once the code is sent its frame stands in the send button's place for the rest of the
        // opening, and points may be paid with: taking the pay buttons away again would leave no
        // control that gives them back (the resend enables none). The server checks the code.
        const bool codeSent = !frLayer[11]->isHidden();
        EnablePay(b.pay || codeSent);
    } else {
        // Entry k belongs to row k of the coupon rows (row 0 is "사용안함").
        if (entry >= L1->rowCount()) return;
        lblValue[0]->setText(L1->cell(entry, 3));
        lblValue[1]->setText(L1->cell(entry, 4));
        lblValue[2]->setText(L1->cell(entry, 5));
        m_discount = L1->cell(entry, 3);
        m_saving = L1->cell(entry, 4);
    }
    runEstimate();
}

void frmMemberSavingUSE::금액_재계산()
{
    if (!isLoaded()) return;
    if (txt금액->text().isEmpty()) {
        if (Combo1->currentIndex() != 0) SelectCoupon(0);
        {
            // This recalculation writes the points box itself: the points' own does not run inside it.
            const QSignalBlocker quiet(txt보유금액);
            txt보유금액->clear();
        }
        Label26->setText(QStringLiteral("결제금액 : 0원"));
        lbl적립2->clear();
        Combo1->setEnabled(false);
        CMD[5]->setEnabledFlag(false);
        return;
    }
    Combo1->setEnabled(true);
    CMD[5]->setEnabledFlag(true);
    runEstimate();
}

void frmMemberSavingUSE::포인트_재계산()
{
    if (!isLoaded()) return;
    CMD[5]->setEnabledFlag(Combo1->currentIndex() > 0 || points::UsesPoints(txt보유금액->text()));
    runEstimate();
}

void frmMemberSavingUSE::txt금액_Change() { 금액_재계산(); }
void frmMemberSavingUSE::txt보유금액_Change() { 포인트_재계산(); }

bool frmMemberSavingUSE::현금_계산() { return settle(PayKind::Cash); }
bool frmMemberSavingUSE::카드_계산() { return settle(PayKind::Card); }
bool frmMemberSavingUSE::현금영수증_계산() { return settle(PayKind::Receipt); }

void frmMemberSavingUSE::EnablePay(bool on)
{
    for (int i : {1, 2, 3}) CMD[size_t(i)]->setEnabledFlag(on && !points::HoldsBack(m_settlementUnknown));
}

bool frmMemberSavingUSE::settle(PayKind kind)
{
    // Only a member this opening's lookup answered for is paid for, and never while a settlement of
    // unknown result waits for an answered lookup of its member.
    if (!isLoaded() || !m_memberLoaded || points::HoldsBack(m_settlementUnknown)) return true;
    Alive alive(*this);
    const auto& [procedure, paytype, question] = kPayTexts[size_t(kind)];

    // Nothing below one won is settled (a negative amount would pay the customer).
    if (txt금액->text().isEmpty() || compat::ReadAmount(txt금액->text()) < 1) {
        platform::MsgBox(QStringLiteral("금액은 1원이상이여야 합니다."));
        return true;
    }
    // Points to use reach the member's least usable points; a minimum that is no number lets
    // them pass (the card payment logs that).
    if (!txt보유금액->text().isEmpty()) {
        const std::optional<double> minimum = compat::CDbl(QString(m_minscore).remove(QLatin1Char(',')));
        if (!minimum && kind == PayKind::Card) {
            ErrorScope eh(formName(), procedure);
            eh.fail(2, 13, QStringLiteral("Type mismatch"));
        }
        if (minimum && compat::ReadAmount(txt보유금액->text()) < *minimum) {
            platform::MsgBox(QStringLiteral("최소 사용가능 포인트를 확인해주세요."));
            return true;
        }
    }
    // The last settlement may have been taken: paying again is the staff's choice, made on the
    // points then and now; Enter keeps from paying.
    if (!points::MaySendAgain(points::Resend::Settlement, m_settlementUnknown) || !alive) return true;
    if (platform::MsgBox(question, platform::MsgButtons::YesNo) != platform::vbYes || !alive) return true;

    const int entry = Combo1->currentIndex();
    const Params params = {
        {QStringLiteral("paytype"), paytype},
        {QStringLiteral("numt"), m_nums},
        {QStringLiteral("couponNum"), entry >= 0 && entry < L1->rowCount() ? L1->cell(entry, 0) : QString()},
        {QStringLiteral("PointNum"), txt보유금액->text()},
        {QStringLiteral("confirm"), txt인증번호->text()},
        {QStringLiteral("textType"), m_Caller},
        {QStringLiteral("totalPrice"), txt금액->text()},
    };
    // From here the payment is on its way: its result is unknown until a reply of the server's
    // words comes back.
    m_settlementUnknown = points::UnknownRequest{m_nums, m_pointnumbers, std::nullopt};
    // Cash and card log under the cash payment's name; the cash receipt is one blocking attempt,
    // never repeated (a second attempt could pay twice), and logs nothing.
    const std::optional<QString> reply = kind == PayKind::Receipt
                                             ? PostBlocking(QString(), kSettlePath, params)
                                             : ServerOperation(QStringLiteral("현금_계산"), kSettlePath, params);
    if (!reply || !alive) return true;

    const points::SettlementReply s = points::ReadSettlement(*reply);
    // The server's words say what became of the payment; only none of them leaves it unknown.
    if (s.outcome != points::SettlementOutcome::Other) m_settlementUnknown.reset();
    switch (s.outcome) {
    case points::SettlementOutcome::WrongCode:
        platform::MsgBox(QStringLiteral("인증번호를 확인해주세요!"));
        return true;
    case points::SettlementOutcome::BelowMinimum:
        platform::MsgBox(QStringLiteral("사용 최소포인트이상을 입력해주세요."));
        return true;
    case points::SettlementOutcome::ShortOf:
        platform::MsgBox(QStringLiteral("사용된 쿠폰 또는 포인트가 부족합니다."));
        if (!alive) return true;
        // The member's coupons and points as the server holds them now.
        if (kind == PayKind::Receipt) txt보유금액->setText(QStringLiteral("0"));
        StoreCoupons({});
        if (kind == PayKind::Cash) txt보유금액->setText(QStringLiteral("0"));
        SelectCoupon(0);
        if (s.pointnumbers) {
            lbl보유->setText(QStringLiteral("보유 : ") + *s.pointnumbers);
            m_pointnumbers = *s.pointnumbers;
        }
        StoreCoupons(s.coupons);
        return true;
    case points::SettlementOutcome::Done:
        if (s.msgText) {
            platform::MsgBox(QStringLiteral("적립완료!") + QStringLiteral("\r\n\r\n") + *s.msgText);
            if (!alive) return true;
        }
        Unload();
        return true;
    case points::SettlementOutcome::Other:
        // No answer (none in time, cut off, an error page) or none of the server's words: the
        // payment may have been taken. Paying again waits for a lookup of this same member that
        // shows the points as the server holds them now, and then asks.
        EnablePay(false);
        UnknownResult(QStringLiteral("번호조회로 회원 포인트를 확인해주세요."));
        return true;
    }
    return true;
}

bool frmMemberSavingUSE::인증번호_전송() { return sendCode(false); }
bool frmMemberSavingUSE::인증번호_재전송() { return sendCode(true); }

bool frmMemberSavingUSE::sendCode(bool resend)
{
    if (!isLoaded() || !m_memberLoaded) return true;
    Alive alive(*this);
    const QString name = resend ? QStringLiteral("인증번호_재전송") : QStringLiteral("인증번호_전송");
    if (platform::MsgBox(QStringLiteral("인증번호를 전송하시겠습니까?"), platform::MsgButtons::YesNo) != platform::vbYes ||
        !alive)
        return true;
    const Params params = {{QStringLiteral("checks"), QStringLiteral("포인트사용인증")}, {QStringLiteral("numt"), m_nums}};
    std::optional<QString> reply;
    ErrorScope eh(formName(), name);
    eh.on(3, [&] { reply = ServerOperation(name + QStringLiteral("(1)"), QStringLiteral("/program/SendComfirmNumber.php"), params); });
    if (!reply || !alive) return true;
    auto enablePay = [&] {
        if (!resend) EnablePay(true);
    };
    auto showCodeFrame = [&] {
        CMD[5]->hide();
        frLayer[11]->show();
    };
    if (reply->contains(QStringLiteral("있음"))) {
        enablePay();
        showCodeFrame();
        if (platform::MsgBox(QStringLiteral("이미 전송내역이 있습니다. 재전송하시겠습니까?"), platform::MsgButtons::YesNo) !=
                platform::vbYes ||
            !alive)
            return true;
        const std::optional<QString> again =
            ServerOperation(name + QStringLiteral("(2)"), QStringLiteral("/program/SendComfirmNumberRefresh.php"), params);
        if (!again || !alive) return true;
        enablePay();
        return true;
    }
    if (reply->contains(QStringLiteral("성공"))) {
        showCodeFrame();
        enablePay();
        return true;
    }
    platform::MsgBox(QStringLiteral("error! 재시도해주세요"));
    return true;
}
