#include "board/TakeoutOrders.h"
#include "core/Reply.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include <QHash>
#include <algorithm>
#include <optional>

namespace takeout {
namespace {

// The text between the first open tag and the close tag after it; nullopt when either is missing.
std::optional<QString> Between(const QString& text, const QString& open, const QString& close)
{
    const qsizetype at = text.indexOf(open);
    if (at < 0) return std::nullopt;
    const qsizetype start = at + open.size();
    const qsizetype end = text.indexOf(close, start);
    if (end < 0) return std::nullopt;
    return text.mid(start, end - start);
}

QString Field(const QString& record, const QString& name) { return TaggedField(record, name).value_or(QString()); }

} // namespace

QString RemainText(const QString& record)
{
    if (!record.contains(QStringLiteral("timeeffect"))) return QString();
    const QString v = Field(record, QStringLiteral("timeeffect"));
    return v + (v.contains(QLatin1Char('-')) ? QStringLiteral("분지남") : QStringLiteral("분전"));
}

QString OneLine(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return s;
}

std::vector<Order> ReadOrders(const QString& reply)
{
    std::vector<Order> orders;
    const QList<QStringView> blocks =
        RecordBlockViews(reply, QStringLiteral("<menubrrs>"), QStringLiteral("</menubrrs>"));
    orders.reserve(std::size_t(blocks.size()));
    for (QStringView block : blocks) {
        const QString rec = lib_MenuAdd::QelDecodeAA(block.toString());
        Order o;   // every field starts empty for each record
        o.num = Field(rec, QStringLiteral("num"));
        o.daytimes = Field(rec, QStringLiteral("daytimes"));
        o.YN = Field(rec, QStringLiteral("YN"));
        o.remain = RemainText(rec);
        o.name = Field(rec, QStringLiteral("requestname"));
        o.phone = Field(rec, QStringLiteral("phone"));
        o.where = Field(rec, QStringLiteral("where"));
        o.memo = Field(rec, QStringLiteral("memo"));
        o.memo.replace(QStringLiteral("!줄바꿈!"), QStringLiteral("\r\n"));
        o.menus = Field(rec, QStringLiteral("menus"));
        orders.push_back(std::move(o));
    }
    return orders;
}

std::vector<MenuLine> ReadMenuLines(const QString& menus)
{
    std::vector<MenuLine> lines;
    for (const QString& raw : RecordBlocks(menus, QStringLiteral("<menuliner>"), QStringLiteral("</menuliner>"))) {
        const QString line = lib_MenuAdd::QelDecodeAA(raw);
        MenuLine m;   // name and quantity start empty for each line
        m.name = Between(line, QStringLiteral("<mnuname>"), QStringLiteral("</mnuname>")).value_or(QString());
        m.count = Between(line, QStringLiteral("<mnucount>"), QStringLiteral("</mnucount>")).value_or(QString());
        for (const QString& group : RecordBlocks(line, QStringLiteral("<menubrr>"), QStringLiteral("</menubrr>"))) {
            const QString field = Between(group, QStringLiteral("<field>"), QStringLiteral("</field>")).value_or(QString());
            for (const QString& option : RecordBlocks(group, QStringLiteral("<submenu>"), QStringLiteral("</submenu>")))
                m.options.append(QStringLiteral("  ") + field + QStringLiteral(" - ") + option);
        }
        lines.push_back(std::move(m));
    }
    return lines;
}

void SortByDaytimes(std::vector<Order>& orders)
{
    std::stable_sort(orders.begin(), orders.end(), [](const Order& a, const Order& b) {
        return QStringView(a.daytimes).compare(QStringView(b.daytimes), Qt::CaseSensitive) < 0;
    });
}

Views BuildViews(const std::vector<Order>& orders, bool memoOneLine)
{
    Views v;
    QHash<QString, std::size_t> totalRow;   // menu name -> its totals row
    bool odd = false;
    for (const Order& o : orders) {
        odd = !odd;   // every order takes its turn, also one without menu lines
        const QString marker = odd ? QStringLiteral("Odd") : QString();
        const QString memo = memoOneLine ? OneLine(o.memo) : o.memo;
        const std::vector<MenuLine> lines = ReadMenuLines(o.menus);
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const MenuLine& m = lines[j];
            const bool first = j == 0;
            v.lines.push_back({o.num, first ? o.phone : QString(), first ? o.remain : QString(), m.name,
                               QStringLiteral("x ") + m.count, QStringLiteral("main"), o.name, o.where, memo, marker});
            for (const QString& opt : m.options)
                v.lines.push_back({o.num, QString(), QString(), opt, QString(), QStringLiteral("sub"), QString(), QString(),
                                   QString(), marker});
            auto it = totalRow.constFind(m.name);
            if (it == totalRow.constEnd()) {
                totalRow.insert(m.name, v.totals.size());
                v.totals.emplace_back(m.name, m.count);
            } else {
                QString& sum = v.totals[*it].second;
                sum = compat::NumberText(compat::Val(sum) + compat::Val(m.count));
            }
        }
    }
    return v;
}

} // namespace takeout
