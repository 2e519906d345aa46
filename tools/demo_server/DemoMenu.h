#pragma once
// The demo shop's ordered menu lines, written the way the console's menu picker composes and saves
// them, so that a line the staff add in the picker and a line the shop made up look alike: one
// portion costs the item's price with the prices of its chosen options, the line's price is the
// count times that, and each option shows the price it adds to one portion ("+1,000원").
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace demo {

// One option group of an ordered line: its name and each chosen option with the price it adds.
struct OrderedGroup {
    QString field;
    std::vector<std::pair<QString, int>> options;
};

// One "<menuliner>" block; names and titles escaped as the shop escapes free text.
QString OrderedLine(const QString& name, int count, int itemPrice, const std::vector<OrderedGroup>& groups = {});

// A line of an item of the catalogue on sale, chosen as the item popup lets staff choose: one
// option of every single-choice group, at least the minimum of every other group. pick(n) is a
// number from 0 to n - 1.
QString CatalogueLine(const std::function<int(int)>& pick);

// What the lines of an order cost together: the sum of their "<mnuprice>".
int LinesPrice(const QString& lines);

} // namespace demo
