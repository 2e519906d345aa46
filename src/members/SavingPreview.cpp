#include "members/SavingPreview.h"
#include "core/compat.h"
#include <cmath>

namespace members {

namespace {

// Whether the leading number of a text lies past the range of a double. The leading-number rule
// gives 0 for such a number, which is not what the text says, so the previews must know.
bool LeadingNumberOverflows(const QString& t)
{
    QString num;
    for (QChar c : t)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') num.append(c);
    qsizetype i = 0;
    if (i < num.size() && (num[i] == '+' || num[i] == '-')) ++i;
    bool digits = false, point = false;
    while (i < num.size()) {
        const QChar c = num[i];
        if (c.isDigit() && c.unicode() < 128) { digits = true; ++i; }
        else if (c == '.' && !point) { point = true; ++i; }
        else break;
    }
    if (!digits) return false;
    qsizetype end = i;
    if (i < num.size() && (num[i] == 'e' || num[i] == 'E' || num[i] == 'd' || num[i] == 'D')) {
        qsizetype j = i + 1;
        if (j < num.size() && (num[j] == '+' || num[j] == '-')) ++j;
        const qsizetype expStart = j;
        while (j < num.size() && num[j].isDigit() && num[j].unicode() < 128) ++j;
        if (j > expStart) end = j;
    }
    QString text = num.left(end);
    text.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    const QByteArray bytes = text.toLatin1();
    return std::isinf(std::strtod(bytes.constData(), nullptr));
}

} // namespace

std::optional<double> ReadNumber(const QString& text)
{
    const double v = compat::ReadAmount(text);
    if (v != 0) return v;
    // The grouping commas do not count; a trailing "원" stands after the number anyway.
    QString t = text;
    if (LeadingNumberOverflows(t.remove(QLatin1Char(',')))) return std::nullopt;
    return 0.0;
}

std::optional<double> SavingPoints(const QString& amount, const QString& rate)
{
    const auto a = ReadNumber(amount);
    const auto r = ReadNumber(rate);
    if (!a || !r) return std::nullopt;
    const double product = *a * (*r / 100.0);
    if (!std::isfinite(product)) return std::nullopt;
    return std::floor(product);
}

std::optional<QString> NormalisedAmount(const QString& text)
{
    const auto v = ReadNumber(text);
    if (!v) return std::nullopt;
    return PointsText(*v);
}

QString PointsText(double v) { return compat::NumberText(v == 0 ? 0.0 : v); }

std::optional<RegistrationPreview> PreviewForRegistration(const QString& amount, const QString& rate,
                                                          const QString& pastSaving)
{
    const auto n = SavingPoints(amount, rate);
    const auto past = ReadNumber(pastSaving);
    if (!n || !past || !std::isfinite(*n + *past)) return std::nullopt;
    return RegistrationPreview{QStringLiteral("적립예정 : ") + PointsText(*n) + QStringLiteral("P\n"),
                               QStringLiteral("과거 적립건과 함께 ") + PointsText(*n + *past) +
                                   QStringLiteral("P 가 적립예정.")};
}

std::optional<QString> InvitationPurchaseLine(const QString& amount, const QString& rate)
{
    const auto n = SavingPoints(amount, rate);
    if (!n) return std::nullopt;
    return QStringLiteral("적립예정 : ") + PointsText(*n) + QStringLiteral("P");
}

std::optional<InvitationPreview> PreviewForInvitation(const QString& amount, const QString& rate,
                                                      const QString& pastSaving)
{
    const QString past = pastSaving.isEmpty() ? QStringLiteral("0") : pastSaving;
    const auto n = SavingPoints(amount, rate);
    const auto p = ReadNumber(past);
    if (!n || !p || !std::isfinite(*n + *p)) return std::nullopt;
    return InvitationPreview{QStringLiteral("적립예정 : ") + PointsText(*n) + QStringLiteral("P"),
                             QStringLiteral("과거 적립예정 : ") + past + QStringLiteral("P , 도합적립예정 : ") +
                                 PointsText(*n + *p) + QStringLiteral("P")};
}

QString InvitationPastLine(const QString& pastSaving)
{
    const QString past = pastSaving.isEmpty() ? QStringLiteral("0") : pastSaving;
    return QStringLiteral("과거 적립예정 : ") + past + QStringLiteral("P , 도합적립예정 : ") + past + QStringLiteral("P");
}

} // namespace members
