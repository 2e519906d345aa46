#include "points/PointPurchase.h"
#include "core/compat.h"
#include <cmath>

namespace point_purchase {

namespace {

// An amount as the staff and the server write it ("1,500" counts whole), nothing when past the
// double range.
std::optional<double> Num(const QString& text) { return compat::ReadAmountChecked(text); }

std::optional<QString> Text(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    return compat::NumberText(x);
}

} // namespace

std::optional<Figures> Recalculate(const Inputs& in)
{
    const auto A = Num(in.amount);
    const auto B = Num(in.figure);
    const auto H = Num(in.held);
    if (!A || !B || !H) return std::nullopt;

    std::optional<QString> price, bonus;
    if (in.kind == Discount) {
        price = Text(in.unit == Won ? *A - *B : *A - (*B / 100) * *A);
        bonus = QStringLiteral("0");
    } else {
        price = in.amount;
        bonus = Text(in.unit == Won ? *B : *A * (*B / 100));
    }
    if (!price || !bonus) return std::nullopt;
    // The points after count the bonus as its label shows it.
    const auto shownBonus = Num(*bonus);
    if (!shownBonus) return std::nullopt;
    const auto after = Text(*H + *shownBonus + *A);
    if (!after) return std::nullopt;
    return Figures{*price, *bonus, *after};
}

QString RefusalText(Refusal r)
{
    switch (r) {
    case Refusal::NoAmount: return QStringLiteral("구매할 금액을 입력해주세요!");
    case Refusal::BadPrice: return QStringLiteral("결제금액이 잘못되었습니다.");
    }
    return {};
}

PurchaseOrRefusal PurchaseOf(const Inputs& in, const QString& priceLabel, const QString& bonusLabel)
{
    if (in.amount.isEmpty()) return {std::nullopt, Refusal::NoAmount};
    if (priceLabel.contains(QLatin1Char('-'))) return {std::nullopt, Refusal::BadPrice};
    // Past the double range the labels still show an earlier amount's figures: nothing of them
    // may be sent.
    if (!Recalculate(in)) return {std::nullopt, Refusal::BadPrice};
    const auto A = Num(in.amount);
    const auto bonus = Num(bonusLabel);
    if (!A || !bonus) return {std::nullopt, Refusal::BadPrice};
    const auto money = Text(*A + *bonus);
    if (!money) return {std::nullopt, Refusal::BadPrice};
    return {Purchase{*money, priceLabel}, Refusal::NoAmount};
}

PurchaseResult ReadPurchaseReply(const QString& reply)
{
    if (reply.contains(QStringLiteral("실패"))) return PurchaseResult::Unknown;
    if (reply.contains(QStringLiteral("성공")) || reply.contains(QStringLiteral("완료"))) return PurchaseResult::Bought;
    return PurchaseResult::Unknown;
}

} // namespace point_purchase
