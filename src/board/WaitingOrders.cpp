/*
 * Reads waiting entries and lays them out in two ways: flat store rows that carry the menu text
 * whole, and line rows with menu totals. Both follow the order of the vector, and nothing here
 * sorts it. The menu text is split into lines only in BuildViews, anew on each call.
 */
#include "board/WaitingOrders.h"
#include "core/lib_MenuAdd.h"
#include "waiting_reservation/PartySizeText.h"

namespace waiting {

using orderlines::Field;

std::vector<Entry> ReadEntries(const QString& reply)
{
    std::vector<Entry> entries;
    orderlines::ForEachDecodedRecord(reply, [&](const RecordFields& rec) {
        Entry e;   // every field starts empty for each record
        e.num = Field(rec, u"num");
        e.day = Field(rec, u"day");
        // A missing value becomes an empty text; a present one is passed on without any wording
        // added.
        e.elapsed = orderlines::TimeEffect(rec).value_or(QString());
        e.phone = Field(rec, u"phone");
        e.menus = Field(rec, u"menus");
        e.seat = Field(rec, u"SelectTable");
        e.party = PartySizeText::Read(Field(rec, u"personcount")).ShortForm();
        entries.push_back(std::move(e));
    });
    return entries;
}

QList<QStringList> StoreRows(const std::vector<Entry>& entries)
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(entries.size()));
    // Columns go by position: the empty texts hold places 3, 6 and 8, and dropping one would shift
    // those after it.
    for (const Entry& e : entries)
        rows.append({e.num, e.day, e.elapsed, QString(), e.menus, e.phone, QString(), e.seat, QString(), e.party});
    return rows;
}

orderlines::Views BuildViews(const std::vector<Entry>& entries)
{
    using Place = orderlines::LinePlace<Entry>;
    // The shared builder reads menus as already decoded, which holds for entries from ReadEntries;
    // text still encoded would stay so.
    return orderlines::BuildViews<Entry>(
        entries, &Entry::menus,
        [](const Place& at, const orderlines::MenuLine& m) {
            const Entry& e = at.order;
            const bool first = at.line == 1;
            // The number stands on all rows, tying the later lines to their entry. The quantity is
            // shown bare, without the "x " of the takeout rows.
            return QStringList{e.num, first ? e.phone : QString(), first ? e.party : QString(),
                               first ? e.elapsed : QString(), m.name.toString(), m.count.toString(), QStringLiteral("main"), QString(),
                               first ? e.seat : QString()};
        },
        [](const Place& at, const orderlines::Option& opt) {
            // Nine texts, as in the main row, so that the appended marker lands in column 9 for
            // both.
            return QStringList{at.order.num, QString(), QString(), QString(),
                               orderlines::OptionText(opt, QStringLiteral("  ")), QString(),
                               QStringLiteral("sub"), QString(), QString()};
        });
}

} // namespace waiting
