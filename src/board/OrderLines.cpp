#include "board/OrderLines.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "core/lib_misc.h"
#include <QRegularExpression>

namespace orderlines {

QString Field(const QString& record, const QString& name) { return TaggedField(record, name).value_or(QString()); }

QString Field(const TaggedRecord& record, QStringView name) { return record.field(name).value_or(QString()); }

std::optional<QString> TimeEffect(const QString& record)
{
    if (!record.contains(QStringLiteral("timeeffect"))) return std::nullopt;
    return Field(record, QStringLiteral("timeeffect"));
}

std::optional<QString> TimeEffect(const TaggedRecord& record)
{
    if (!record.text().contains(u"timeeffect")) return std::nullopt;
    return Field(record, u"timeeffect");
}

QString WithLineBreaks(QString text) { return ::WithLineBreaks(std::move(text)); }

QString OneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

QString DropYears(QString date)
{
    // Any year, not a fixed list of past ones: today's dates would push the time out of view.
    static const QRegularExpression year(QStringLiteral("(?<![0-9])[0-9]{4}-"));
    return date.remove(year);
}

QStringList RecordTexts(const QString& reply)
{
    return RecordBlocks(reply, QStringLiteral("<menubrrs>"), QStringLiteral("</menubrrs>"));
}

std::vector<int> ReadCounts(const QString& reply, const std::vector<const char*>& tags)
{
    std::vector<int> counts;
    counts.reserve(tags.size());
    for (const char* tag : tags) counts.push_back(lib_misc::ToLong(Field(reply, QString::fromLatin1(tag))));
    return counts;
}

std::vector<MenuLine> ReadMenuLines(const QString& menus)
{
    std::vector<MenuLine> lines;
    for (const QString& raw : RecordBlocks(menus, QStringLiteral("<menuliner>"), QStringLiteral("</menuliner>"))) {
        const QString line = lib_MenuAdd::QelDecodeAA(raw);
        MenuLine m;   // name and quantity start empty for each line
        m.name = ElementText(line, QStringLiteral("<mnuname>"), QStringLiteral("</mnuname>"));
        m.count = ElementText(line, QStringLiteral("<mnucount>"), QStringLiteral("</mnucount>"));
        for (const QString& group : RecordBlocks(line, QStringLiteral("<menubrr>"), QStringLiteral("</menubrr>"))) {
            const QString field = ElementText(group, QStringLiteral("<field>"), QStringLiteral("</field>"));
            for (const QString& option : RecordBlocks(group, QStringLiteral("<submenu>"), QStringLiteral("</submenu>")))
                m.options.push_back({field, option});
        }
        lines.push_back(std::move(m));
    }
    return lines;
}

QString OptionText(const Option& option, const QString& indent)
{
    return indent + option.group + QStringLiteral(" - ") + option.name;
}

void Totals::add(const QString& name, const QString& count)
{
    auto it = m_index.constFind(name);
    if (it == m_index.constEnd()) {
        m_index.insert(name, m_rows.size());
        m_rows.emplace_back(name, count);
    } else {
        QString& sum = m_rows[*it].second;
        sum = compat::NumberText(compat::Val(sum) + compat::Val(count));
    }
}

} // namespace orderlines
