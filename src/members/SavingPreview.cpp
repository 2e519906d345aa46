/*
 * Computes the points a purchase will earn and words them for the two windows that preview them.
 * Amounts and rates arrive as texts, are read by compat::ReadAmountChecked, and pass through
 * SavingPoints before PointsText and the line builders write them out. A number out of range gives
 * an empty optional all the way up, so a caller gets either the complete lines or nothing.
 */
#include "members/SavingPreview.h"
#include "core/compat.h"
#include <cmath>
#include <utility>

namespace members {

const QStringList& PayWords()
{
    static const QStringList words{QStringLiteral("현금"), QStringLiteral("카드"), QStringLiteral("현금영수증")};
    return words;
}

// The cases follow the order of PayWords(), so the two must change together. The index of a list
// with no selection, -1, gives "".
QString RateOfPayment(int payIndex, const QString& cash, const QString& card, const QString& cashCard)
{
    switch (payIndex) {
    case 0: return cash;
    case 1: return card;
    case 2: return cashCard;
    default: return QString();
    }
}

std::optional<double> SavingPoints(const QString& amount, const QString& rate)
{
    const auto a = compat::ReadAmountChecked(amount);
    const auto r = compat::ReadAmountChecked(rate);
    if (!a || !r) return std::nullopt;
    // The order of the operations shows in the result: 57 / 100 has no exact double, so 100 times
    // it falls just below 57 and is floored to 56, while multiplying first would give 57.
    const double product = *a * (*r / 100.0);
    if (!std::isfinite(product)) return std::nullopt;
    return std::floor(product);
}

std::optional<QString> NormalisedAmount(const QString& text)
{
    const auto v = compat::ReadAmountChecked(text);
    if (!v) return std::nullopt;
    return PointsText(*v);
}

// Negative zero also equals 0, so this test writes it as a plain zero without a sign.
QString PointsText(double v) { return compat::NumberText(v == 0 ? 0.0 : v); }

namespace {

// The points of this purchase and those with the past points; nothing when a number, or the sum,
// lies past the range of a double.
std::optional<std::pair<double, double>> PointsWithPast(const QString& amount, const QString& rate, const QString& past)
{
    const auto n = SavingPoints(amount, rate);
    const auto p = compat::ReadAmountChecked(past);
    // Two finite numbers can still add up to infinity, so the sum is tested as well as its parts.
    if (!n || !p || !std::isfinite(*n + *p)) return std::nullopt;
    return std::pair(*n, *n + *p);
}

QString PurchaseLine(double points) { return QStringLiteral("적립예정 : ") + PointsText(points) + QStringLiteral("P"); }

QString InvitationLine(const QString& past, const QString& total)
{
    return QStringLiteral("과거 적립예정 : ") + past + QStringLiteral("P , 도합적립예정 : ") + total + QStringLiteral("P");
}

QString PastOrZero(const QString& pastSaving) { return pastSaving.isEmpty() ? QStringLiteral("0") : pastSaving; }

} // namespace

// With amount 10000, rate 3 and past points 500, the purchase earns 300 and the second line shows
// 800.
std::optional<PointsPreview> PreviewForRegistration(const QString& amount, const QString& rate,
                                                    const QString& pastSaving)
{
    const auto points = PointsWithPast(amount, rate, pastSaving);
    if (!points) return std::nullopt;
    return PointsPreview{PurchaseLine(points->first) + QLatin1Char('\n'),
                         QStringLiteral("과거 적립건과 함께 ") + PointsText(points->second) + QStringLiteral("P 가 적립예정.")};
}

std::optional<QString> InvitationPurchaseLine(const QString& amount, const QString& rate)
{
    const auto n = SavingPoints(amount, rate);
    if (!n) return std::nullopt;
    return PurchaseLine(*n);
}

std::optional<PointsPreview> PreviewForInvitation(const QString& amount, const QString& rate,
                                                  const QString& pastSaving)
{
    // The same text is both computed with and shown, so past points that are missing count as 0
    // and appear as "0".
    const QString past = PastOrZero(pastSaving);
    const auto points = PointsWithPast(amount, rate, past);
    if (!points) return std::nullopt;
    return PointsPreview{PurchaseLine(points->first), InvitationLine(past, PointsText(points->second))};
}

// Past points "500" appear twice, as the past part and as the total; they are not read as a
// number, so any text is shown as it stands.
QString InvitationPastLine(const QString& pastSaving)
{
    const QString past = PastOrZero(pastSaving);
    return InvitationLine(past, past);
}

} // namespace members
