#pragma once
// The operations on an order's menu lines while the picker edits them (an OrderTokenString): read
// the lines, append one, rewrite a line's quantity, delete a line. Every reader splits the same
// way: at three "◈" into lines, each line at "◈◈" into groups, each group at "◈" into fields,
// always the longer run first, matching from the left without overlap. The format has no escape,
// so a text with an empty field or a stray "◈" splits differently; readers then see missing fields
// as "" (a number 0), never fail, and operations on a line that does not exist change nothing.
#include "core/lib_MenuAdd.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace menu {

inline const QString kFieldSeparator = QStringLiteral("◈");
inline const QString kGroupSeparator = QStringLiteral("◈◈");
inline const QString kLineSeparator = QStringLiteral("◈◈◈");

// "" gives no lines (not one empty line).
QStringList OrderLines(const OrderTokenString& order);
QStringList LineGroups(const QString& line);
QStringList GroupFields(const QString& group);
// Field i of a split, "" when the split has no such field.
QString FieldAt(const QStringList& fields, qsizetype i);

// One line as read: group 0's five fields as texts, and the option groups, each its fields (group
// name, then title and price per chosen option). Missing fields are "".
struct OrderLine {
    QString name, multiplier, quantity, unitPrice, total;
    QList<QStringList> optionGroups;
};
OrderLine ReadOrderLine(const QString& line);
QList<OrderLine> ReadOrder(const OrderTokenString& order);

// A line from its group 0 (name, multiplier, quantity, unit price, line total) and its option
// groups (group name, then title and price per option); a group without a chosen option is left
// out, as the popups never write one.
QString ComposeLine(const QStringList& group0, const QList<QStringList>& optionGroups);
// The order with the line added last; no separator before the first line.
OrderTokenString AppendLine(const OrderTokenString& order, const QString& line);
// Line k (from 0) with group 0 rewritten to name, multiplier, the quantity, the unit price as it
// stands and the total ToLong(quantity) x ToLong(unit price) in plain digits; its option groups and
// every other line stay character for character. A k outside the lines changes nothing.
OrderTokenString RewriteQuantity(const OrderTokenString& order, qsizetype k, const QString& quantity);
// The order without line k (from 0); deleting the only line gives "". A k outside changes nothing.
OrderTokenString DeleteLine(const OrderTokenString& order, qsizetype k);

// The line total of a quantity and a unit price as the rewrite computes it: both through ToLong,
// the product in 64 bits so a large total never wraps.
std::int64_t LineTotal(const QString& quantity, const QString& unitPrice);
// Whether that total is a whole number of 32 bits, as every total the server and the popups take.
bool LineTotalFits(const QString& quantity, const QString& unitPrice);

} // namespace menu
