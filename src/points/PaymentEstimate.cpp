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

EstimateResult Estimate(const EstimateInput& in)
{
    const double A = number(in.amount);
    const double P = number(in.points);
    const double D = number(bare(in.discount));
    const bool percent = in.discount.contains(QLatin1Char('%'));
    const double pay = percent ? (A - P) - (A - P) * (D / 100) : A - P - D;

    EstimateResult r;
    r.payLine = QStringLiteral("결제금액 : ") + whole(pay) + QStringLiteral("원");

    const double S = in.PointUSE == QStringLiteral("1") ? pay : A;
    auto line = [&](const QString& head, const QString& rate) {
        return head + whole(S * (number(rate) / 100)) + QStringLiteral("P");
    };
    const QString head = QStringLiteral(" - 적립예상 - ");
    const QStringList rates = {line(QStringLiteral("현금시 : "), in.pcash), line(QStringLiteral("카드시 : "), in.pcard),
                               line(QStringLiteral("현금영수증시 : "), in.scashcard)};
    const QString V = bare(in.saving);
    const QString couponLine = QStringLiteral("쿠폰적립 : ") +
                               (in.saving.contains(QLatin1Char('%')) ? whole(S * (number(V) / 100)) : V) +
                               QStringLiteral("P");
    const QChar LF(10);
    if (in.amount.isEmpty()) {
        r.savingText = QStringLiteral("적립없음");
    } else if (in.PointUSEYN == QStringLiteral("Y")) {
        r.savingText = head + LF + rates.join(LF);
        if (!in.savingShown.isEmpty()) r.savingText += LF + couponLine;
    } else if (in.points.isEmpty() && !in.couponChosen) {
        r.savingText = head + LF + rates.join(LF);
    } else if (in.savingShown.isEmpty()) {
        r.savingText = QStringLiteral("적립없음");
    } else {
        r.savingText = head + LF + couponLine;
    }
    return r;
}

} // namespace points
