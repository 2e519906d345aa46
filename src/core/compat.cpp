/*
 * Cuts, searches and converts text, with 1-based positions and numbers read either leniently or
 * strictly. The lenient readers all end in ValChecked, which stops at the first character that
 * does not fit, and Val and ReadAmount turn its empty result into 0. The strict path runs from
 * CLng through CDbl, which rejects a text with leftovers, and then rounds. No function keeps
 * state, so calls may come in any order.
 */
#include "core/compat.h"
#include <cmath>
#include <limits>

namespace compat {

QStringList Split(const QString& text, const QString& sep)
{
    // QString::split would return one empty piece for an empty text.
    if (text.isEmpty()) return {};
    if (sep.isEmpty()) return {text};
    return text.split(sep, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QChar(0x20)) ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QChar(0x20)) --n;
    return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

int InStr(const QString& hay, const QString& needle, int start)
{
    if (start < 1) start = 1;
    if (hay.isEmpty()) return 0;   // nothing is found in an empty text, not even ""
    // A start one past the end is still allowed, where only an empty needle matches: in "abc"
    // start 4 gives 4 and start 5 gives 0.
    if (start > hay.size() + 1) return 0;
    if (needle.isEmpty()) return start;
    qsizetype i = hay.indexOf(needle, start - 1, Qt::CaseSensitive);
    return i < 0 ? 0 : int(i) + 1;
}

// The last match, still counted from the front: "/" in "a/b/c" gives 4. An empty needle gives the
// text's length.
int InStrRev(const QString& hay, const QString& needle)
{
    if (needle.isEmpty()) return int(hay.size());
    qsizetype i = hay.lastIndexOf(needle, -1, Qt::CaseSensitive);
    return i < 0 ? 0 : int(i) + 1;
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1) start = 1;
    if (start > s.size()) return QString();
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

QString Left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString Right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }

QString Replace(const QString& s, const QString& find, const QString& with)
{
    // QString::replace with an empty search text would insert the replacement between the
    // characters.
    if (find.isEmpty()) return s;
    QString r = s;
    r.replace(find, with, Qt::CaseSensitive);
    return r;
}

int StrComp(const QString& a, const QString& b)
{
    int c = QString::compare(a, b, Qt::CaseSensitive);
    // QString::compare promises only a sign, so the result is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::optional<double> ValChecked(const QString& s)
{
    // Blanks, tabs and line feeds are ignored anywhere in the number.
    QString t;
    t.reserve(s.size());
    for (QChar c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t.append(c);
    // "&H1F" and "&O17": hexadecimal and octal digits, read up to the first other character.
    if (t.size() >= 2 && t[0] == '&') {
        const QChar base = t[1].toUpper();
        if (base == 'H' || base == 'O') {
            const int radix = base == 'H' ? 16 : 8;
            double v = 0;
            for (qsizetype i = 2; i < t.size(); ++i) {
                const QChar c = t[i];
                if (c.unicode() >= 128) break;
                const int d = QString(c).toInt(nullptr, radix);
                // toInt gives 0 both for the digit 0 and for a character that is no digit; the
                // second test tells them apart. "&H1F" runs 1, then 1 * 16 + 15 = 31.
                if (d == 0 && c != '0') break;
                v = v * radix + d;
            }
            return std::isfinite(v) ? v : 0.0;
        }
    }
    qsizetype i = 0;
    QString num;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num.append(t[i++]);
    bool digits = false, point = false;
    while (i < t.size()) {
        QChar c = t[i];
        // isDigit also accepts digits of other scripts, hence the limit to ASCII. A second point
        // ends the number: "12.5.3" reads as 12.5.
        if (c.isDigit() && c.unicode() < 128) { digits = true; num.append(c); ++i; }
        else if (c == '.' && !point) { point = true; num.append(c); ++i; }
        else break;
    }
    if (!digits) return 0.0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        qsizetype j = i + 1;
        QString ex = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ex.append(t[j++]);
        bool expDigits = false;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128) { ex.append(t[j++]); expDigits = true; }
        if (expDigits) num.append(ex);
    }
    bool ok = false;
    double v = num.toDouble(&ok);
    // A number of more digits than a double holds is past the range, not "no number"; one too
    // small for it (1e-400) reads as 0.
    if (std::isinf(v)) return std::nullopt;
    return ok ? v : 0.0;
}

double Val(const QString& s)
{
    return ValChecked(s).value_or(0.0);
}

std::optional<double> ReadAmountChecked(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    // Trimming comes before the suffix test, so that blanks after "원" don't hide it: "25,000원 "
    // becomes "25000".
    t = t.trimmed();
    if (t.endsWith(QStringLiteral("원"))) t.chop(1);
    return ValChecked(t);
}

double ReadAmount(const QString& text)
{
    return ReadAmountChecked(text).value_or(0.0);
}

double RoundHalfEven(double v)
{
    double r = std::nearbyint(v); // default rounding mode rounds halves to even
    return r;
}

// "1,234.5" gives 1234.5, while "12abc" and "1 2" give nothing, where Val would read 12 from both.
// The words true and false count as -1 and 0.
std::optional<double> CDbl(const QString& s)
{
    QString t = s.trimmed();
    if (t.compare("true", Qt::CaseInsensitive) == 0) return -1.0;
    if (t.compare("false", Qt::CaseInsensitive) == 0) return 0.0;
    t.remove(',');
    if (t.isEmpty()) return std::nullopt;
    // Only a plain decimal number: sign, digits, point, exponent.
    qsizetype i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { ++i; digits = true; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { ++i; digits = true; }
    }
    // One flag covers both sides of the point, so ".5" and "5." pass and a lone "." fails.
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool ed = false;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) { ++i; ed = true; }
        if (!ed) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::int32_t> CLng(const QString& s)
{
    auto d = CDbl(s);
    if (!d) return std::nullopt;
    double r = RoundHalfEven(*d);
    // The range is tested after rounding: "2147483647.4" still fits, "2147483647.5" rounds up to
    // 2147483648 and gives nothing. Converting a double outside the range would be undefined
    // behaviour.
    if (r < double(std::numeric_limits<std::int32_t>::min()) || r > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return std::int32_t(r);
}

QString NumberText(double v)
{
    // Also catches negative zero, which would otherwise reach the conversions below.
    if (v == 0) return QStringLiteral("0");
    // A whole number of at most 15 digits reads the same in 15 significant digits, without the
    // general conversion's cost (prices and quantities are such numbers).
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(qint64(v));
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 reads "0.3".
    QString s = QString::number(v, 'g', 15);
    qsizetype e = s.indexOf('e');
    if (e >= 0) {
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        QChar sign = exp[0];
        // Leading zeros go only while more than two exponent digits remain, so 1e-5 reads "1E-05"
        // and 1e100 reads "1E+100".
        exp = exp.mid(1);
        while (exp.size() > 2 && exp.startsWith('0')) exp.remove(0, 1);
        s = mant + "E" + sign + exp;
    }
    return s;
}

QString FormatThousands(double v)
{
    double r = std::round(v); // halves away from zero
    bool neg = r < 0;
    // The sign is set aside so that the grouping counts digits only.
    QString digits = QString::number(std::fabs(r), 'f', 0);
    QString out;
    int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        out.append(digits[i]);
        int left = n - 1 - i;
        // A comma follows a digit when a multiple of three digits is left: in 1234568 that is
        // after the 1 (six left) and the 4 (three left), giving "1,234,568".
        if (left > 0 && left % 3 == 0) out.append(',');
    }
    return (neg && out != "0") ? "-" + out : out;
}

} // namespace compat
