/*
 * Splits an order text into lines, groups and fields and joins it again, with a separator for each
 * level. Reading goes from the outside in, through OrderLines, LineGroups and GroupFields; writing
 * joins in the reverse order. Group 0 of a line carries name, multiplier, quantity, unit price and
 * total, and later groups carry options. The order passed in is not changed, so a caller must keep
 * the returned text.
 */
#include "menu/OrderTokens.h"
#include "core/compat.h"
#include "core/lib_misc.h"
#include <limits>

namespace menu {

QStringList OrderLines(const OrderTokenString& order) { return compat::Split(order, kLineSeparator); }
QStringList LineGroups(const QString& line) { return compat::Split(line, kGroupSeparator); }
QStringList GroupFields(const QString& group) { return compat::Split(group, kFieldSeparator); }

QString FieldAt(const QStringList& fields, qsizetype i) { return i >= 0 && i < fields.size() ? fields[i] : QString(); }

// Fields go by position, and FieldAt gives "" for one that is absent, so a short line is read
// rather than refused.
OrderLine ReadOrderLine(const QString& line)
{
    OrderLine out;
    const QStringList groups = LineGroups(line);
    const QStringList f = GroupFields(FieldAt(groups, 0));
    out.name = FieldAt(f, 0);
    out.multiplier = FieldAt(f, 1);
    out.quantity = FieldAt(f, 2);
    out.unitPrice = FieldAt(f, 3);
    out.total = FieldAt(f, 4);
    for (qsizetype g = 1; g < groups.size(); ++g) out.optionGroups.append(GroupFields(groups[g]));
    return out;
}

QList<OrderLine> ReadOrder(const OrderTokenString& order)
{
    QList<OrderLine> lines;
    for (const QString& line : OrderLines(order)) lines.append(ReadOrderLine(line));
    return lines;
}

QString ComposeLine(const QStringList& group0, const QList<QStringList>& optionGroups)
{
    QStringList groups{group0.join(kFieldSeparator)};
    // A group needs its name and at least one title with its price, hence three fields.
    for (const QStringList& g : optionGroups)
        if (g.size() >= 3) groups.append(g.join(kFieldSeparator));
    return groups.join(kGroupSeparator);
}

OrderTokenString AppendLine(const OrderTokenString& order, const QString& line)
{
    return order.isEmpty() ? line : order + kLineSeparator + line;
}

std::int64_t LineTotal(const QString& quantity, const QString& unitPrice)
{
    // Each factor is widened before multiplying: 100000 times 100000 is 10000000000, beyond 32
    // bits.
    return std::int64_t(lib_misc::ToLong(quantity)) * std::int64_t(lib_misc::ToLong(unitPrice));
}

bool LineTotalFits(const QString& quantity, const QString& unitPrice)
{
    const std::int64_t total = LineTotal(quantity, unitPrice);
    return total >= std::numeric_limits<std::int32_t>::min() && total <= std::numeric_limits<std::int32_t>::max();
}

OrderTokenString RewriteQuantity(const OrderTokenString& order, qsizetype k, const QString& quantity)
{
    QStringList lines = OrderLines(order);
    if (k < 0 || k >= lines.size()) return order;
    QStringList groups = LineGroups(lines[k]);
    const QStringList f = GroupFields(FieldAt(groups, 0));
    const QString unit = FieldAt(f, 3);
    // Quantity 3 turns "Tea◈1◈2◈4500◈9000" into "Tea◈1◈3◈4500◈13500"; the multiplier is copied but
    // does not enter the total, and option groups stay untouched.
    const QString group0 = QStringList{FieldAt(f, 0), FieldAt(f, 1), quantity, unit,
                                       QString::number(LineTotal(quantity, unit))}
                               .join(kFieldSeparator);
    if (groups.isEmpty()) groups.append(group0);
    else groups[0] = group0;
    lines[k] = groups.join(kGroupSeparator);
    return lines.join(kLineSeparator);
}

OrderTokenString DeleteLine(const OrderTokenString& order, qsizetype k)
{
    QStringList lines = OrderLines(order);
    if (k < 0 || k >= lines.size()) return order;
    lines.removeAt(k);
    return lines.join(kLineSeparator);
}

} // namespace menu
