/*
 * Cuts fields, repeated blocks and elements out of a reply by plain text search, without building
 * a tree. SpanOf finds one field's extent for TaggedField and StandingOf, while RecordFields
 * indexes the brackets of a record once and answers many field lookups from that index. The
 * functions that return a QStringView point into the caller's text, which has to stay alive; the
 * QString ones return copies.
 */
#include "core/Reply.h"
#include "core/TextScan.h"
#include <algorithm>
#include <cstring>

qsizetype FindText(QStringView text, QStringView what, qsizetype from) { return textscan::Find(text, what, from); }

namespace {

// Where field `name` stands in the text: its value up to the next "name[" (or the end), and where
// its "]name" cuts that value (-1 when it does not). std::nullopt when the text holds no "name[".
struct FieldSpan {
    QStringView value;
    qsizetype cut;
};
// For "num[5]num" and name "num" the value starts at 4 and is "5]num", with the cut at 1, so
// TaggedField returns "5". A second "num[" ends the value even if no "]num" came before it.
std::optional<FieldSpan> SpanOf(QStringView text, const QString& name)
{
    const QString open = name + QLatin1Char('[');
    const qsizetype at = FindText(text, open);
    if (at < 0) return std::nullopt;
    const qsizetype start = at + open.size();
    qsizetype end = FindText(text, open, start);
    if (end < 0) end = text.size();
    const QStringView value = text.mid(start, end - start);
    // Searched within the value only: a missing "]name" must not send the search to the end of a
    // long reply for every field.
    return FieldSpan{value, FindText(value, QString(QLatin1Char(']') + name))};
}

} // namespace

std::optional<QString> TaggedField(QStringView text, const QString& name)
{
    const std::optional<FieldSpan> f = SpanOf(text, name);
    if (!f) return std::nullopt;
    return (f->cut >= 0 ? f->value.left(f->cut) : f->value).toString();
}

// "num[12" is Open: TaggedField still returns "12" for it, so only this call tells a field cut
// short from a complete one.
FieldStanding StandingOf(QStringView text, const QString& name)
{
    const std::optional<FieldSpan> f = SpanOf(text, name);
    if (!f) return FieldStanding::Missing;
    return f->cut >= 0 ? FieldStanding::Closed : FieldStanding::Open;
}

std::optional<QString> TaggedField(const QString& text, const QString& name)
{
    return TaggedField(QStringView(text), name);
}

void RecordFields::read(QStringView text)
{
    m_text = text;
    m_brackets.clear();
    m_closers.clear();
    textscan::Positions(text, u'[', u']', m_brackets, m_closers);
}

// Walks the stored bracket positions instead of the text. In "a[1]a b[2]b" the brackets stand at 1
// and 7; for "b" the one at 7 matches, the value starts at 8, the "]" at 9 is followed by "b", and
// the result is "2". Valid only while the text given to read() lives.
std::optional<QStringView> RecordFields::view(QStringView name) const
{
    const char16_t* t = m_text.utf16();
    const qsizetype n = m_text.size(), ns = name.size();
    const char16_t* w = name.utf16();
    auto standsAt = [&](qsizetype at) { return std::memcmp(t + at, w, std::size_t(ns) * sizeof(char16_t)) == 0; };
    // "name[" stands where a "[" follows the name.
    auto opensAt = [&](qsizetype bracket) {
        // The length test comes first, so nothing before the text is read; comparing the name's
        // last character then spares most full comparisons. An empty name matches at any "[".
        return bracket >= ns && (ns == 0 || t[bracket - 1] == w[ns - 1]) && standsAt(bracket - ns);
    };
    const std::size_t count = m_brackets.size();
    std::size_t i = 0;
    while (i < count && !opensAt(m_brackets[i])) ++i;
    if (i == count) return std::nullopt;
    const qsizetype start = m_brackets[i] + 1;
    qsizetype end = n;
    for (++i; i < count; ++i) {
        const qsizetype b = m_brackets[i];
        // The next opening must begin at or after the value's start, as in SpanOf, where the
        // second search starts there; one overlapping the first opening does not count.
        if (opensAt(b) && b - ns >= start) {
            end = b - ns;
            break;
        }
    }
    // Cut before the first "]name" that lies wholly within the value.
    for (auto c = std::lower_bound(m_closers.begin(), m_closers.end(), start); c != m_closers.end() && *c < end; ++c)
        if (*c + 1 + ns <= end && standsAt(*c + 1)) return m_text.mid(start, *c - start);
    return m_text.mid(start, end - start);
}

std::optional<QString> RecordFields::field(QStringView name) const
{
    const auto v = view(name);
    if (!v) return std::nullopt;
    return v->toString();
}

// The fields are read only after the text has moved into m_text, because their views must point at
// the member and not at the parameter.
TaggedRecord::TaggedRecord(QString text) : m_text(std::move(text)) { m_fields.read(m_text); }

QList<QStringView> RecordBlockViews(QStringView text, QStringView open, QStringView close)
{
    QList<QStringView> blocks;
    ForEachBlock(text, open, close, [&](QStringView block) { blocks.append(block); });
    return blocks;
}

QStringList RecordBlocks(const QString& text, const QString& open, const QString& close)
{
    QStringList out;
    const QList<QStringView> views = RecordBlockViews(text, open, close);
    out.reserve(views.size());
    for (QStringView v : views) out.append(v.toString());
    return out;
}

// contains() is true for an empty word, so the test keeps an unset word from counting as a result.
bool ResultMarker(const QString& reply, const QString& word) { return !word.isEmpty() && reply.contains(word); }

QString WithLineBreaks(QString text, const QString& lineBreak) { return text.replace(LineBreakToken, lineBreak); }

// The close tag is searched only after the open tag: "</a><a>x</a>" gives "x", not a failure at
// the stray first tag.
QStringView ElementView(QStringView text, QStringView open, QStringView close)
{
    const qsizetype at = FindText(text, open);
    if (at < 0) return QStringView();
    const qsizetype start = at + open.size();
    const qsizetype end = FindText(text, close, start);
    if (end < 0) return QStringView();
    return text.mid(start, end - start);
}

QString ElementText(const QString& text, const QString& open, const QString& close)
{
    return ElementView(text, open, close).toString();
}
