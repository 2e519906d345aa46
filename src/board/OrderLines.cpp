/*
 * Reads fields and menu lines from order replies and builds the texts shown for them.
 * ReadMenuLines decodes the menu markup into one string and returns lines and options that are
 * views into it, held together with that string. Joined and OptionText copy such views into row
 * texts, while Totals copies names and counts and sums them by name. Views must not be used after
 * the lines that hold their text are gone.
 */
#include "board/OrderLines.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "core/lib_misc.h"
#include <QRegularExpression>

namespace orderlines {

// A missing field and an empty one look the same to the caller.
QString Field(const QString& record, const QString& name) { return TaggedField(record, name).value_or(QString()); }

QString Field(const RecordFields& record, QStringView name) { return record.field(name).value_or(QString()); }

std::optional<QString> TimeEffect(const RecordFields& record)
{
    // The word is searched for in the whole record, so it may be found where no such field can be
    // read; the result is then an empty text, not nullopt.
    if (FindText(record.text(), u"timeeffect") < 0) return std::nullopt;
    return Field(record, u"timeeffect");
}

// The result is a view, so block and buffer must both stay alive and unchanged while it is used.
QStringView DecodedRecord(QStringView block, QString& buffer) { return lib_MenuAdd::QelDecodeAA(block, buffer); }

// Without the leading colons the name would resolve to this function and call itself without end.
QString WithLineBreaks(QString text) { return ::WithLineBreaks(std::move(text)); }

// Only the CR LF pair becomes a blank; a lone CR or LF stays.
QString OneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

QString DropYears(QString date)
{
    // Any year, not a fixed list of past ones: today's dates would push the time out of view.
    static const QRegularExpression year(QStringLiteral("(?<![0-9])[0-9]{4}-"));
    // Each year in the text goes, so "2026-05-03" gives "05-03"; the lookbehind keeps a longer run
    // such as "12026-" whole.
    return date.remove(year);
}

std::vector<int> ReadCounts(const QString& reply, const std::vector<const char*>& tags)
{
    std::vector<int> counts;
    counts.reserve(tags.size());
    // One count is added per tag, found or not, so counts[i] belongs to tags[i].
    for (const char* tag : tags) counts.push_back(lib_misc::ToLong(Field(reply, QString::fromLatin1(tag))));
    return counts;
}

namespace {
// The lines with the text they view.
struct HeldLines : std::vector<MenuLine> {
    // The views in the lines point into this string, so it must not change once they are read.
    QString text;
};
} // namespace

MenuLines ReadMenuLines(const QString& menus, MenuText text)
{
    // Made as HeldLines so that the last owner frees the text along with the lines, even through a
    // pointer to the base, which has no virtual destructor.
    auto held = std::make_shared<HeldLines>();
    // Decoding each line is decoding the whole text: no escape holds a tag's character.
    held->text = text == MenuText::AsSent ? lib_MenuAdd::QelDecodeAA(menus) : menus;
    std::vector<MenuLine>& lines = *held;
    ForEachBlock(held->text, u"<menuliner>", u"</menuliner>", [&](QStringView line) {
        MenuLine m;   // name and quantity start empty for each line
        m.name = ElementView(line, u"<mnuname>", u"</mnuname>");
        m.count = ElementView(line, u"<mnucount>", u"</mnucount>");
        ForEachBlock(line, u"<menubrr>", u"</menubrr>", [&](QStringView group) {
            const QStringView field = ElementView(group, u"<field>", u"</field>");
            // Options of one group share its title view; a group without options adds nothing.
            ForEachBlock(group, u"<submenu>", u"</submenu>", [&](QStringView option) { m.options.push_back({field, option}); });
        });
        lines.push_back(std::move(m));
    });
    return held;
}

QString Joined(QStringView first, QStringView second)
{
    QString text;
    text.reserve(first.size() + second.size());
    text.append(first).append(second);
    return text;
}

QString OptionText(const Option& option, const QString& indent)
{
    QString text;
    // The 3 is the length of " - ": indent 4, group 4 and name 5 make 16.
    text.reserve(indent.size() + option.group.size() + 3 + option.name.size());
    text.append(indent).append(option.group.view()).append(u" - ").append(option.name.view());
    return text;
}

void Totals::add(QStringView name, QStringView count)
{
    const auto it = m_index.find(name);
    if (it == m_index.end()) {
        // The size is read before the row is added, so it is the new row's index; the two steps
        // cannot be swapped.
        m_index.emplace(name.toString(), m_rows.size());
        m_rows.emplace_back(name.toString(), count.toString());
    } else {
        QString& sum = m_rows[it->second].second;
        // A name's first count is kept as sent and becomes a number only here: "2" and then "3"
        // give "5".
        sum = compat::NumberText(compat::Val(sum) + compat::Val(count.toString()));
    }
}

} // namespace orderlines
