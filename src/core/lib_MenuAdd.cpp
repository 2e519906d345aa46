#include "core/lib_MenuAdd.h"
#include "core/ErrorScope.h"
#include "core/Reply.h"
#include "core/StartUp.h"
#include "core/TextScan.h"
#include "core/compat.h"
#include <cmath>
#include <cstring>
#include <exception>

namespace lib_MenuAdd {
namespace {

const QString kPlusMarker = QStringLiteral("플랏뚜ㅋ");          // U+D50C U+B78F U+B69C U+314B
const QString kOldPlusMarker = QStringLiteral("ccdd!!");
const QString kAmpMarker = QStringLiteral("!123!");
const QString kLfMarker = QStringLiteral("!줄!");
const QString kFullWidthAmp = QString(QChar(0xFF06));
const QString kCrLf = QStringLiteral("\r\n");

// Replaces every occurrence, left to right without overlaps; what is inserted is not scanned again.
void replaceAll(QString& s, const QString& find, const QString& with)
{
    if (s.contains(find)) s.replace(find, with, Qt::CaseSensitive);
}

// The decoding's replacements, in the order they apply.
struct Escape {
    QStringView find;
    QStringView with;
};
constexpr Escape kDecodings[] = {
    {u"ccdd!!", u"+"}, {u"플랏뚜ㅋ", u"+"}, {u"!123!", u"＆"}, {u"!줄바꿈!", u"\r\n"}, {u"!줄!", u"\r\n"},
};

// The five decoding replacements run one after the other, each over the whole text: the reference
// the one-pass decoding falls back to where two escapes share a character.
QString decodeInTurn(const QString& text)
{
    QString s = text;
    for (const Escape& e : kDecodings) replaceAll(s, e.find.toString(), e.with.toString());
    return s;
}

// Whether `find` stands at i.
inline bool standsAt(const char16_t* p, qsizetype i, qsizetype n, QStringView find)
{
    return n - i >= find.size() && std::memcmp(p + i, find.utf16(), std::size_t(find.size()) * sizeof(char16_t)) == 0;
}

// The escape that starts at i, by its index in kDecodings; -1 when none does.
int decodingAt(const char16_t* p, qsizetype i, qsizetype n)
{
    const char16_t c = p[i];
    if (c == u'c') return standsAt(p, i, n, kDecodings[0].find) ? 0 : -1;
    if (c == 0xD50C) return standsAt(p, i, n, kDecodings[1].find) ? 1 : -1;
    if (c != u'!') return -1;
    for (int k = 2; k < 5; ++k)
        if (standsAt(p, i, n, kDecodings[k].find)) return k;
    return -1;
}

// Where an escape may start: "cc", "플랏", "!1" or "!줄" (every escape starts with one of them).
qsizetype nextEscapeStart(const char16_t* p, qsizetype i, qsizetype n)
{
    static constexpr char16_t firsts[] = {u'c', 0xD50C, u'!', u'!'};
    static constexpr char16_t seconds[] = {u'c', 0xB78F, u'1', 0xC904};
    return textscan::NextOfPair(QStringView(p, n), i, QStringView(firsts, 4), QStringView(seconds, 4));
}

// One scan doing what decodeInTurn does, written to `out` (false, `out` untouched, when the text
// holds no escape). What the replacements insert ("+", full-width "&", CR LF) holds no character
// of any escape, so one replacement never makes another; escapes of one kind are taken left to
// right either way. Only two escapes of different kinds sharing a character ("!줄바꿈!123!")
// depend on the order of the replacements: that rare text goes through them in turn.
bool decodeOnePass(QStringView in, QString& out)
{
    const qsizetype n = in.size();
    const char16_t* p = in.utf16();
    bool changed = false;
    qsizetype copied = 0;
    for (qsizetype i = nextEscapeStart(p, 0, n); i < n; i = nextEscapeStart(p, i, n)) {
        const int k = decodingAt(p, i, n);
        if (k < 0) {
            ++i;
            continue;
        }
        const qsizetype end = i + kDecodings[k].find.size();
        if (p[end - 1] == u'!') {
            const int next = decodingAt(p, end - 1, n);
            if (next >= 0 && next != k) {
                out = decodeInTurn(in.toString());
                return true;
            }
        }
        if (!changed) {
            out.resize(0);
            out.reserve(n);
            changed = true;
        }
        out.append(in.mid(copied, i - copied));
        out.append(kDecodings[k].with);
        i = copied = end;
    }
    if (changed) out.append(in.mid(copied));
    return changed;
}

// One scan, the same as the five encoding replacements in turn ("+", "&", full-width "&", CR LF,
// a lone LF): what they insert holds none of the characters they replace.
QString encodeOnePass(const QString& text)
{
    const qsizetype n = text.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    QString out;
    qsizetype copied = 0;
    auto put = [&](qsizetype at, qsizetype skip, QStringView with) {
        if (out.isNull()) out.reserve(n + n / 8 + 16);
        out.append(QStringView(p + copied, at - copied));
        out.append(with);
        copied = at + skip;
    };
    static constexpr char16_t encoded[] = {u'+', u'&', 0xFF06, u'\r', u'\n'};
    const QStringView in(p, n), chars(encoded, 5);
    for (qsizetype i = textscan::NextOf(in, 0, chars); i < n; i = textscan::NextOf(in, i + 1, chars)) {
        switch (p[i]) {
        case u'+': put(i, 1, kPlusMarker); break;
        case u'&':
        case 0xFF06: put(i, 1, kAmpMarker); break;
        case u'\r':
            if (i + 1 < n && p[i + 1] == u'\n') {
                put(i, 2, LineBreakToken);
                ++i;
            }
            break;
        case u'\n': put(i, 1, kLfMarker); break;
        default: break;
        }
    }
    if (out.isNull()) return text;
    out.append(QStringView(p + copied, n - copied));
    return out;
}

// The token separator of the run ("◈"); also before start-up has set it.
QString separator()
{
    return StartUp::g_TokenSeparator.isEmpty() ? QStringLiteral("◈") : StartUp::g_TokenSeparator;
}

// The text after the first `open` of the block up to the next `close` (or the end of the block).
std::optional<QStringView> between(QStringView block, QStringView open, QStringView close)
{
    const qsizetype at = FindText(block, open);
    if (at < 0) return std::nullopt;
    QStringView rest = block.mid(at + open.size());
    const qsizetype end = FindText(rest, close);
    return end < 0 ? rest : rest.left(end);
}

// "#,##0": grouped whole number; a text that is not a number is written as it is ("" stays "").
QString formatPrice(const QString& text)
{
    const auto v = compat::CDbl(text);
    return v ? compat::FormatThousands(*v) : text;
}

// Thrown inside the codec for a malformed input; never leaves it.
struct Malformed {};

} // namespace

QString QelEncodeAA(const QString& text)
{
    try {
        return encodeOnePass(text);
    } catch (...) {
        // Only a failure to allocate gets here; it is logged as every step's failure is.
        const std::exception_ptr failure = std::current_exception();
        ErrorScope eh(QStringLiteral("lib_MenuAdd"), QStringLiteral("QelEncodeAA"));
        eh.on(1, [&] { std::rethrow_exception(failure); });
        return text;
    }
}

QString QelDecodeAA(const QString& text)
{
    QString s;
    try {
        return decodeOnePass(text, s) ? s : text;
    } catch (...) {
        // Only a failure to allocate gets here; it is logged as every step's failure is.
        const std::exception_ptr failure = std::current_exception();
        ErrorScope eh(QStringLiteral("lib_MenuAdd"), QStringLiteral("QelDecodeAA"));
        eh.on(1, [&] { std::rethrow_exception(failure); });
        return text;
    }
}

QStringView QelDecodeAA(QStringView text, QString& buffer)
{
    try {
        return decodeOnePass(text, buffer) ? QStringView(buffer) : text;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        ErrorScope eh(QStringLiteral("lib_MenuAdd"), QStringLiteral("QelDecodeAA"));
        eh.on(1, [&] { std::rethrow_exception(failure); });
        return text;
    }
}

std::optional<MenuLineText> TryXML_Order(const OrderTokenString& tokens)
{
    try {
        const QString sep = separator();
        const QString lineSep = sep + sep + sep, groupSep = sep + sep;
        QString out;
        for (const QString& line : compat::Split(tokens, lineSep)) {
            const QStringList groups = compat::Split(line, groupSep);
            if (groups.isEmpty()) throw Malformed{};
            const QStringList f = compat::Split(groups[0], sep);
            if (f.size() < 5) throw Malformed{};
            out += QStringLiteral("<menuliner>\r\n");
            out += QStringLiteral("<mnuname>") + f[0] + QStringLiteral(" ( x") + f[1] + QStringLiteral(" )</mnuname>\r\n");
            out += QStringLiteral("<mnucount>") + f[2] + QStringLiteral("</mnucount>\r\n");
            out += QStringLiteral("<mnuprice>") + f[4] + QStringLiteral("</mnuprice>\r\n");
            for (qsizetype g = 1; g < groups.size(); ++g) {
                const QStringList o = compat::Split(groups[g], sep);
                if (o.isEmpty()) throw Malformed{};
                // Title, then title and price pairs: an option without its price is malformed.
                if (o.size() % 2 == 0) throw Malformed{};
                out += QStringLiteral("<menubrr>\r\n");
                out += QStringLiteral("<field>") + o[0] + QStringLiteral("</field>\r\n");
                for (qsizetype k = 1; k + 1 < o.size(); k += 2) {
                    out += QStringLiteral("<submenu>") + o[k] + QStringLiteral("</submenu>\r\n");
                    out += QStringLiteral("<subprice>+") + formatPrice(o[k + 1]) + QStringLiteral("원</subprice>\r\n");
                }
                out += QStringLiteral("</menubrr>\r\n");
            }
            out += QStringLiteral("</menuliner>\r\n");
        }
        return out;
    } catch (...) {
        // Malformed input (or no memory): the text of the failure is built nowhere, as before.
        return std::nullopt;
    }
}

std::optional<OrderTokenString> TryTOKEN_Order(const MenuLineText& text)
{
    try {
        const QString sep = separator();
        QString out;
        out.reserve(text.size() / 4);
        QString decoded;
        bool firstLine = true;
        // One pass over the lines; a malformed line throws, and nothing built so far is kept.
        ForEachBlock(text, u"<menuliner>", u"</menuliner>", [&](QStringView raw) {
            const QStringView block = QelDecodeAA(raw, decoded);

            // Name and multiplier. A line without "<mnuname>" gets an empty name and multiplier 1.
            const QStringView name = between(block, u"<mnuname>", u"</mnuname>").value_or(QStringView());
            QStringView multiplier;
            const qsizetype x = name.indexOf(u" ( x");
            if (x >= 0) {
                const QStringView rest = name.mid(x + 4);
                const qsizetype end = rest.indexOf(u" )");
                multiplier = end < 0 ? rest : rest.left(end);
            }
            if (multiplier.isEmpty()) multiplier = u"1";

            // Quantity and total as read; the unit price is computed from them.
            const auto quantity = between(block, u"<mnucount>", u"</mnucount>");
            const auto total = between(block, u"<mnuprice>", u"</mnuprice>");
            if (!quantity || !total) throw Malformed{};
            const auto q = compat::CDbl(quantity->toString());
            const auto t = compat::CDbl(total->toString());
            if (!q || !t || *q == 0) throw Malformed{};
            const double unit = *t / *q;
            if (!std::isfinite(unit)) throw Malformed{};

            if (!firstLine) out.append(sep).append(sep).append(sep);
            firstLine = false;
            // The name without " ( x<multiplier> )", wherever it stands (only where " ( x" does).
            if (x < 0) {
                out.append(name);
            } else {
                QString tag = QStringLiteral(" ( x");
                tag.append(multiplier).append(u" )");
                qsizetype from = 0;
                for (qsizetype at = name.indexOf(tag); at >= 0; at = name.indexOf(tag, from)) {
                    out.append(name.mid(from, at - from));
                    from = at + tag.size();
                }
                out.append(name.mid(from));
            }
            out.append(sep).append(multiplier).append(sep).append(*quantity).append(sep);
            out.append(compat::NumberText(unit)).append(sep).append(*total);

            ForEachBlock(block, u"<menubrr>", u"</menubrr>", [&](QStringView group) {
                const auto title = between(group, u"<field>", u"</field>");
                if (!title) throw Malformed{};
                out.append(sep).append(sep).append(*title);
                // Each option with the price of the same place; fewer prices than options is malformed.
                BlockWalker prices(group, u"<subprice>", u"</subprice>");
                ForEachBlock(group, u"<submenu>", u"</submenu>", [&](QStringView option) {
                    const std::optional<QStringView> price = prices.next();
                    if (!price) throw Malformed{};
                    out.append(sep).append(option).append(sep);
                    for (QChar c : *price)
                        if (c != u' ' && c != u'원' && c != u',' && c != u'+') out.append(c);
                });
            });
        });
        return out;
    } catch (...) {
        return std::nullopt;
    }
}

MenuLineText XML_Order(const OrderTokenString& tokens) { return TryXML_Order(tokens).value_or(QString()); }
OrderTokenString TOKEN_Order(const MenuLineText& text) { return TryTOKEN_Order(text).value_or(QString()); }

} // namespace lib_MenuAdd
