/*
 * Reads takeout orders from a list reply and lays them out as line rows and menu totals.
 * ReadOrders parses the menu lines along with the record, so BuildViews works from those and
 * leaves the menu text alone. Sorting has to come before BuildViews, because rows, stripes and
 * totals follow the order of the vector. WithMemoOnOneLine turns finished views into their
 * one-line form without a second build.
 */
#include "board/TakeoutOrders.h"
#include "core/Reply.h"
#include "core/lib_MenuAdd.h"

namespace takeout {

using orderlines::Field;

namespace {

// The remaining-time text: empty without a "timeeffect" value; the value + "분지남" when it holds
// "-", else the value + "분전".
QString remainFrom(const std::optional<QString>& v)
{
    if (!v) return QString();
    // The value is not parsed: a "-" anywhere in it means overdue, and a value that is present but
    // empty gives "분전" alone.
    return *v + (v->contains(QLatin1Char('-')) ? QStringLiteral("분지남") : QStringLiteral("분전"));
}

} // namespace

std::vector<Order> ReadOrders(const QString& reply)
{
    std::vector<Order> orders;
    orderlines::ForEachDecodedRecord(reply, [&](const RecordFields& rec) {
        Order o;   // every field starts empty for each record
        o.num = Field(rec, u"num");
        o.daytimes = Field(rec, u"daytimes");
        o.YN = Field(rec, u"YN");
        o.remain = remainFrom(orderlines::TimeEffect(rec));
        o.name = Field(rec, u"requestname");
        o.phone = Field(rec, u"phone");
        o.where = Field(rec, u"where");
        o.memo = orderlines::WithLineBreaks(Field(rec, u"memo"));
        o.menus = Field(rec, u"menus");
        // Decoded, because the whole record already was. The list keeps the text its lines view,
        // so moving the order leaves them valid.
        o.lines = orderlines::ReadMenuLines(o.menus, orderlines::MenuText::Decoded);
        orders.push_back(std::move(o));
    });
    return orders;
}

// Compares text, not time: "9:00" would sort after "10:00", so the texts need a fixed width to
// sort by time.
void SortByDaytimes(std::vector<Order>& orders) { orderlines::SortBy(orders, &Order::daytimes); }

orderlines::Views BuildViews(const std::vector<Order>& orders, bool memoOneLine)
{
    using Place = orderlines::LinePlace<Order>;
    // The lines pointer is dereferenced unchecked and must not be null; an Order starts with an
    // empty list.
    return orderlines::BuildViewsOf<Order>(
        orders, [](const Order& o) -> const std::vector<orderlines::MenuLine>& { return *o.lines; },
        [memoOneLine](const Place& at, const orderlines::MenuLine& m) {
            const Order& o = at.order;
            // Phone and remaining time appear on the first menu line only, while name, place and
            // memo repeat on all main rows.
            const bool first = at.line == 1;
            return QStringList{o.num, first ? o.phone : QString(), first ? o.remain : QString(), m.name.toString(),
                               orderlines::Joined(u"x ", m.count.view()), QStringLiteral("main"), o.name, o.where,
                               memoOneLine ? orderlines::OneLine(o.memo) : o.memo};
        },
        [](const Place& at, const orderlines::Option& opt) {
            return QStringList{at.order.num, QString(), QString(), orderlines::OptionText(opt, QStringLiteral("  ")),
                               QString(), QStringLiteral("sub"), QString(), QString(), QString()};
        });
}

orderlines::Views WithMemoOnOneLine(orderlines::Views views)
{
    // Only main rows carry the request text (column 8); option rows leave it empty.
    constexpr qsizetype kMemo = 8;
    // Rows are changed in place; "a\r\nb" becomes "a b", and a row without a break keeps its text.
    for (QStringList& row : views.lines)
        if (row.size() > kMemo && row[kMemo].contains(QStringLiteral("\r\n"))) row[kMemo] = orderlines::OneLine(row[kMemo]);
    return views;
}

} // namespace takeout
