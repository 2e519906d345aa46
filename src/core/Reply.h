#pragma once
// Readers of the server's replies. Every one is a single forward scan, so a reply of several
// megabytes costs no more than reading it once; malformed input gives "no value" or fewer blocks,
// never a failure.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// A field written name[value]name: the text after the first "name[", up to the next "name[" when
// there is one, cut before its first "]name". The search is for the plain text, so "num[" is also
// found inside "levelnum[" and the server's field order matters. std::nullopt when the text holds
// no "name[": the caller decides what its control keeps (see each loader).
std::optional<QString> TaggedField(const QString& text, const QString& name);
std::optional<QString> TaggedField(QStringView text, const QString& name);

// One record read for many of its fields: every "[" is found in one scan, and each field is then
// read as TaggedField reads it (the first "name[", up to the next "name[", cut before "]name")
// without scanning the record again. Holds the record's text (shared, not copied).
class TaggedRecord {
public:
    explicit TaggedRecord(QString text);
    const QString& text() const { return m_text; }
    // TaggedField(text(), name), the value as a view into text().
    std::optional<QStringView> view(QStringView name) const;
    std::optional<QString> field(QStringView name) const;

private:
    QString m_text;
    QList<qsizetype> m_brackets;   // where each "[" stands, in order
};

// The repeated blocks of a reply, such as "<menuliner>" ... "</menuliner>": block i is the text after
// the i-th opening tag, up to the next opening tag or the end of the text, cut before its first
// closing tag. There are as many blocks as opening tags (none for an empty text or tag); a block
// whose closing tag is missing runs to the next opening tag or the end.
QStringList RecordBlocks(const QString& text, const QString& open, const QString& close);
// The same as views into the text (which must outlive them), without copying.
QList<QStringView> RecordBlockViews(QStringView text, QStringView open, QStringView close);

// The text of an element: between the first open tag ("<mnuname>") and the close tag after it;
// "" when either is missing.
QString ElementText(const QString& text, const QString& open, const QString& close);

// Whether a reply holds a word that decides the outcome ("성공", "목록없음", "[알림해라]").
bool ResultMarker(const QString& reply, const QString& word);

// The server's signal, inside an order-list reply, to sound the alert.
inline const QString AlertMarker = QStringLiteral("[알림해라]");

// The word that stands for a line break inside a value the server sends ("!줄바꿈!").
inline const QString LineBreakToken = QStringLiteral("!줄바꿈!");
// A server text as shown: every line-break word a line break (CR LF, or the one given: a label
// or box shows a lone LF). What is sent back is never passed through this.
QString WithLineBreaks(QString text, const QString& lineBreak = QStringLiteral("\r\n"));
