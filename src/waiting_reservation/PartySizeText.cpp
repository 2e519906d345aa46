/*
 * Converts a party size between the server's tagged text and the wording staff read. Read() and
 * Text() take their count tags from the same table, so what one writes the other looks for. A type
 * outside that table leaves the counts unread and every output form empty. Counts stay strings
 * throughout and are not checked to be numbers.
 */
#include "waiting_reservation/PartySizeText.h"
#include "core/Reply.h"

namespace {

QString Between(const QString& text, const QString& tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    return ElementText(text, open, close);
}

QString Tagged(const QString& tag, const QString& value)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + value + QStringLiteral("</") + tag + QLatin1Char('>');
}

// The count tags of each known type.
struct Tags {
    const char* first;
    const char* second;   // nullptr for the one-count type
};
// The table is static, so the returned pointer outlives the call. LongForm() tests the type codes
// itself: a type added only here would be known yet have an empty long form.
const Tags* TagsOf(const QString& type)
{
    static const Tags tags[3] = {{"totalcount", nullptr}, {"sexmale", "sexfemale"}, {"big", "small"}};
    if (type == QLatin1String("0")) return &tags[0];
    if (type == QLatin1String("1")) return &tags[1];
    if (type == QLatin1String("2")) return &tags[2];
    return nullptr;
}

} // namespace

PartySizeText PartySizeText::Read(const QString& text)
{
    PartySizeText p;
    p.type = Between(text, QStringLiteral("persontype"));
    if (const Tags* t = TagsOf(p.type)) {
        p.first = Between(text, QString::fromLatin1(t->first));
        // Type "0" has a null second tag, so it is skipped and second stays empty.
        if (t->second) p.second = Between(text, QString::fromLatin1(t->second));
    }
    return p;
}

PartySizeText PartySizeText::Total(const QString& total) { return {QStringLiteral("0"), total, QString()}; }

PartySizeText PartySizeText::MenWomen(const QString& men, const QString& women)
{
    return {QStringLiteral("1"), men, women};
}

PartySizeText PartySizeText::AdultsChildren(const QString& adults, const QString& children)
{
    return {QStringLiteral("2"), adults, children};
}

bool PartySizeText::known() const { return TagsOf(type) != nullptr; }

QString PartySizeText::LongForm() const
{
    if (type == QLatin1String("0")) return QStringLiteral("총 ") + first + QStringLiteral("명");
    if (type == QLatin1String("1"))
        return QStringLiteral("남 : ") + first + QStringLiteral("명, 여: ") + second + QStringLiteral("명");
    if (type == QLatin1String("2"))
        return QStringLiteral("대 : ") + first + QStringLiteral("명, 소: ") + second + QStringLiteral("명");
    return QString();
}

QString PartySizeText::ShortForm() const
{
    if (type == QLatin1String("0")) return first;
    // Type "0" has already returned, so two counts remain; a missing second one still leaves the
    // slash, as in "2/".
    if (known()) return first + QLatin1Char('/') + second;
    return QString();
}

QString PartySizeText::Text() const
{
    const Tags* t = TagsOf(type);
    if (!t) return QString();
    // An empty count is written as an empty pair of tags, not left out.
    QString s = Tagged(QStringLiteral("persontype"), type) + Tagged(QString::fromLatin1(t->first), first);
    if (t->second) s += Tagged(QString::fromLatin1(t->second), second);
    return s;
}
