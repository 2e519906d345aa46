/*
 * Works out the payment and the expected points from the window's texts. Estimate derives the
 * payment first, since it may be the base for the points, then chooses which saving lines to
 * build. Its helpers share one range flag, tested only at the end, so a single number out of range
 * discards the whole result.
 */
#include "points/PaymentEstimate.h"
#include "core/compat.h"
#include <QStringList>
#include <cmath>

namespace points {

namespace {

double number(const QString& text) { return compat::ReadAmount(text); }

// A text with every "%" and "원" removed.
QString bare(QString text) { return text.remove(QLatin1Char('%')).remove(QStringLiteral("원")); }

QString whole(double v) { return compat::NumberText(std::floor(v)); }

} // namespace

bool UsesPoints(const QString& points) { return !points.isEmpty() && number(points) >= 1; }

NoCouponButtons ButtonsForPoints(const QString& points)
{
    const bool uses = UsesPoints(points);
    return {uses, !uses};
}

std::optional<EstimateResult> Estimate(const EstimateInput& in)
{
    // Every number read or shown stays within the double range, or there is no estimate.
    bool inRange = true;
    auto read = [&](const QString& text) {
        const std::optional<double> v = compat::ReadAmountChecked(text);
        if (!v) inRange = false;
        return v.value_or(0.0);
    };
    auto shown = [&](double v) {
        // Numbers that were each read within range can still overflow once combined, so results
        // are tested as well.
        if (!std::isfinite(v)) inRange = false;
        return whole(v);
    };

    const double A = read(in.amount);
    const double P = read(in.points);
    const double D = read(bare(in.discount));
    const bool percent = in.discount.contains(QLatin1Char('%'));
    // Points come off before the percentage: 12000 with 2000 points and "10%" gives 10000 − 1000 =
    // 9000, while a plain "10" gives 9990.
    const double pay = percent ? (A - P) - (A - P) * (D / 100) : A - P - D;

    EstimateResult r;
    r.payLine = QStringLiteral("결제금액 : ") + shown(pay) + QStringLiteral("원");

    const double S = in.PointUSE == QStringLiteral("1") ? pay : A;
    auto line = [&](const QString& head, const QString& rate) {
        return head + shown(S * (read(rate) / 100)) + QStringLiteral("P");
    };
    const QString head = QStringLiteral(" - 적립예상 - ");
    const QChar LF(10);
    // The rates are read only when a branch calls this, so one out of range spoils the estimate
    // only where it would be shown.
    auto rates = [&] {
        return head + LF + line(QStringLiteral("현금시 : "), in.pcash) + LF + line(QStringLiteral("카드시 : "), in.pcard) +
               LF + line(QStringLiteral("현금영수증시 : "), in.scashcard);
    };
    auto couponLine = [&] {
        const QString V = bare(in.saving);
        // A saving without "%" is shown as its own text, neither read nor floored: "500원" gives
        // "500P". "5%" on a base of 9000 gives "450P".
        return QStringLiteral("쿠폰적립 : ") + (in.saving.contains(QLatin1Char('%')) ? shown(S * (read(V) / 100)) : V) +
               QStringLiteral("P");
    };
    // The order matters: an empty amount gives no points even when PointUSEYN is "Y".
    if (in.amount.isEmpty()) {
        r.savingText = QStringLiteral("적립없음");
    } else if (in.PointUSEYN == QStringLiteral("Y")) {
        r.savingText = rates();
        if (!in.savingShown.isEmpty()) r.savingText += LF + couponLine();
    } else if (in.points.isEmpty() && !in.couponChosen) {
        r.savingText = rates();
    } else if (in.savingShown.isEmpty()) {
        r.savingText = QStringLiteral("적립없음");
    } else {
        r.savingText = head + LF + couponLine();
    }
    if (!inRange) return std::nullopt;
    return r;
}

} // namespace points
