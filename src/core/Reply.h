#pragma once
// Readers of the server's replies. Every one is a single forward scan, so a reply of several
// megabytes costs no more than reading it once; malformed input gives "no value" or fewer blocks,
// never a failure.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include "core/TextScan.h"
#include <optional>
#include <vector>

// A field written name[value]name: the text after the first "name[", up to the next "name[" when
// there is one, cut before its first "]name". The search is for the plain text, so "num[" is also
// found inside "levelnum[" and the server's field order matters. std::nullopt when the text holds
// no "name[": the caller decides what its control keeps (see each loader).
std::optional<QString> TaggedField(const QString& text, const QString& name);
std::optional<QString> TaggedField(QStringView text, const QString& name);

// How a field stands in a text, read as TaggedField reads it: missing (no "name["), open (its
// "]name" is not within the value TaggedField takes: a reply cut short inside the field), or
// closed.
enum class FieldStanding { Missing, Open, Closed };
FieldStanding StandingOf(QStringView text, const QString& name);

// The first place at or after `from` where `what` stands in `text`, as QStringView::indexOf finds
// it (exact, case-sensitive), -1 when nowhere. Fast over long replies: the search looks at several
// characters of `what` at once and compares the whole only where those match.
qsizetype FindText(QStringView text, QStringView what, qsizetype from = 0);

// One record read for many of its fields: every "[" is found in one scan, and each field is then
// read as TaggedField reads it (the first "name[", up to the next "name[", cut before "]name")
// without scanning the record again. Views the text it was given, which must outlive it; read()
// takes the next record and keeps the memory of the last, so a loader's records cost no allocation.
class RecordFields {
public:
    RecordFields() = default;
    explicit RecordFields(QStringView text) { read(text); }
    void read(QStringView text);
    QStringView text() const { return m_text; }
    // TaggedField(text(), name), the value as a view into text().
    std::optional<QStringView> view(QStringView name) const;
    std::optional<QString> field(QStringView name) const;

private:
    QStringView m_text;
    std::vector<qsizetype> m_brackets;   // where each "[" stands, in order
    std::vector<qsizetype> m_closers;    // where each "]" stands, in order
};

// The same holding the record's text (shared, not copied).
class TaggedRecord {
public:
    explicit TaggedRecord(QString text);
    TaggedRecord(const TaggedRecord& other) : TaggedRecord(other.m_text) {}
    TaggedRecord& operator=(const TaggedRecord& other)
    {
        m_text = other.m_text;
        m_fields.read(m_text);
        return *this;
    }
    const QString& text() const { return m_text; }
    const RecordFields& fields() const { return m_fields; }
    std::optional<QStringView> view(QStringView name) const { return m_fields.view(name); }
    std::optional<QString> field(QStringView name) const { return m_fields.field(name); }

private:
    QString m_text;
    RecordFields m_fields;
};

// The repeated blocks of a reply, such as "<menuliner>" ... "</menuliner>": block i is the text after
// the i-th opening tag, up to the next opening tag or the end of the text, cut before its first
// closing tag. There are as many blocks as opening tags (none for an empty text or tag); a block
// whose closing tag is missing runs to the next opening tag or the end.
QStringList RecordBlocks(const QString& text, const QString& open, const QString& close);
// The same as views into the text (which must outlive them), without copying.
QList<QStringView> RecordBlockViews(QStringView text, QStringView open, QStringView close);
// The same blocks one at a time: next() gives the following block, std::nullopt after the last.
class BlockWalker {
public:
    BlockWalker(QStringView text, QStringView open, QStringView close)
        : m_text(text), m_open(open), m_close(close), m_at(text.isEmpty() || open.isEmpty() ? -1 : FindText(text, open))
    {
    }
    std::optional<QStringView> next()
    {
        if (m_at < 0) return std::nullopt;
        const qsizetype start = m_at + m_open.size();
        qsizetype following = -1, end = m_text.size();
        // One scan for whichever tag comes first: the next opening tag ends the block; a closing
        // tag before it cuts the block there if it ends before the next opening tag.
        const textscan::Found first = m_close.isEmpty() ? textscan::Found{FindText(m_text, m_open, start), 0}
                                                        : textscan::FindEither(m_text, m_open, m_close, start);
        if (first.which == 0) {
            following = end = first.at;
        } else if (first.which == 1) {
            following = FindText(m_text, m_open, first.at + 1);
            end = following >= 0 && first.at + m_close.size() > following ? following : first.at;
        }
        m_at = following;
        return m_text.mid(start, end - start);
    }

private:
    QStringView m_text, m_open, m_close;
    qsizetype m_at;   // where the next block's opening tag stands; -1 after the last
};
// The same blocks handed to f(QStringView) one by one, in order, without a list.
template <class F>
void ForEachBlock(QStringView text, QStringView open, QStringView close, F&& f)
{
    BlockWalker blocks(text, open, close);
    while (const std::optional<QStringView> block = blocks.next()) f(*block);
}

// The text of an element: between the first open tag ("<mnuname>") and the close tag after it;
// "" when either is missing.
QString ElementText(const QString& text, const QString& open, const QString& close);
// The same as a view into the text.
QStringView ElementView(QStringView text, QStringView open, QStringView close);

// Whether a reply holds a word that decides the outcome ("성공", "목록없음", "[알림해라]").
bool ResultMarker(const QString& reply, const QString& word);

// The server's signal, inside an order-list reply, to sound the alert.
inline const QString AlertMarker = QStringLiteral("[알림해라]");

// The word that stands for a line break inside a value the server sends ("!줄바꿈!").
inline const QString LineBreakToken = QStringLiteral("!줄바꿈!");
// A server text as shown: every line-break word a line break (CR LF, or the one given: a label
// or box shows a lone LF). What is sent back is never passed through this.
QString WithLineBreaks(QString text, const QString& lineBreak = QStringLiteral("\r\n"));
