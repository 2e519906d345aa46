/*
 * Parses the tile reply into category names and tile rows, and cuts such rows into pages. The
 * reader splits the text at its marks and joins each entry with an option group count from the
 * menu table; one bad entry voids the whole result, so StoreMenuTiles replaces both shared tables
 * or neither. The menu table has to be loaded before a reply is stored, since with an empty one
 * the tiles all count 0 groups. The paging functions keep no state: the caller passes category and
 * page in and holds on to what comes back.
 */
#include "menu/MenuTiles.h"
#include "core/StartUp.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include "menu/MenuCatalog.h"
#include <QHash>

namespace menu {
namespace {

// The marked values of an entry: opening marker (with its leading blank), closing marker, column,
// and whether the value is unescaped.
struct Marker {
    const char16_t* open;
    const char16_t* close;
    int column;
    bool decoded;
};
// The mark " !!!!" both ends the name and begins the price: "<submenuname>Tea !!!!4500@@@@" gives
// the name "Tea" and the price "4500".
constexpr Marker kMarkers[] = {
    {u"<submenuname>", u" !!!!", tileName, true},  {u" !!!!", u"@@@@", tilePrice, false},
    {u" !1!!!", u"@1@@@", tileValue1, false},       {u" !2!!!", u"@2@@@", tileMenuNumber, false},
    {u" !3!!!", u"@3@@@", tileText3, true},         {u" !5!!!", u"@5@@@", tileText5, true},
    {u" !4!!!", u"@4@@@", tileValue4, false},
};

// The text after the first `open`, before any second `open`, cut before its first `close`, with
// outer blanks removed; std::nullopt when the entry has no `open`.
std::optional<QString> Marked(QStringView entry, QStringView open, QStringView close)
{
    const qsizetype at = entry.indexOf(open);
    if (at < 0) return std::nullopt;
    QStringView value = entry.mid(at + open.size());
    // The cut at a repeated opening mark comes before the search for the closing one, so a closing
    // mark beyond the repeat is not used. Without a closing mark the value runs to the end of what
    // is left.
    const qsizetype again = value.indexOf(open);
    if (again >= 0) value = value.left(again);
    const qsizetype end = value.indexOf(close);
    if (end >= 0) value = value.left(end);
    return compat::Trim(value.toString());
}

// Menu number -> the number of option groups of its first row in the menu table.
QHash<QString, QString> GroupCounts(const QList<QStringList>& menuTable)
{
    QHash<QString, QString> counts;
    for (const QStringList& row : menuTable) {
        const QString number = row.value(0);
        // Keeps a later row with the same number from replacing the first count. The blank rows
        // that ReadMenuCatalog leaves at the table's end share the number "".
        if (counts.contains(number)) continue;
        int n = 0;
        for (int c = colFirstGroup; c <= colLastGroup; ++c) n += row.value(c).isEmpty() ? 0 : 1;
        counts.insert(number, QString::number(n));
    }
    return counts;
}

} // namespace

std::optional<MenuTiles> ReadMenuTileText(const MenuTileText& reply, const QList<QStringList>& menuTable)
{
    static const QString open = QStringLiteral("<menubrr>"), close = QStringLiteral("</menubrr>");
    static const QString groupMark = QStringLiteral("<mainmenuname>"), nameEnd = QStringLiteral("</mainmenuname>");
    static const QString entryEnd = QStringLiteral("</submenuname>");
    const qsizetype start = reply.indexOf(open);
    const qsizetype end = reply.lastIndexOf(close);
    // The second test keeps the length taken below from going negative when the last closing mark
    // stands before the end of the first opening one.
    if (start < 0 || end < start + open.size()) return std::nullopt;
    const QString data = reply.mid(start + open.size(), end - start - open.size());
    if (!data.contains(groupMark)) return std::nullopt;

    const QHash<QString, QString> counts = GroupCounts(menuTable);
    MenuTiles out;
    const QStringList groups = compat::Split(data, groupMark);
    // Piece 0 is the text before the first group mark and belongs to no category.
    for (qsizetype i = 1; i < groups.size(); ++i) {
        const QString& group = groups[i];
        const qsizetype cut = group.indexOf(nameEnd);
        const QString name = lib_MenuAdd::QelDecodeAA(compat::Trim(cut < 0 ? group : group.left(cut)));
        out.names.append(name);
        // A group whose name is not closed still adds a category name, but gives no tiles.
        if (cut < 0) continue;
        QStringList entries = compat::Split(group.mid(cut + nameEnd.size()), entryEnd);
        if (!entries.isEmpty()) entries.removeLast();   // what follows the last closing mark is not an entry
        for (const QString& entry : entries) {
            QStringList row(kTileColumns);
            row[tileCategory] = name;
            for (const Marker& m : kMarkers) {
                const auto value = Marked(entry, m.open, m.close);
                if (!value) return std::nullopt;   // an entry without a marker spoils the reply
                row[m.column] = m.decoded ? lib_MenuAdd::QelDecodeAA(*value) : *value;
            }
            // Has to follow the marker loop, which fills in the menu number looked up here.
            row[tileGroupCount] = counts.value(row[tileMenuNumber], QStringLiteral("0"));
            out.tiles.append(std::move(row));
        }
    }
    return out;
}

bool StoreMenuTiles(const MenuTileText& reply)
{
    auto tiles = ReadMenuTileText(reply, StartUp::g메뉴);
    if (!tiles) return false;
    StartUp::g_MainMenuNames = std::move(tiles->names);
    StartUp::g_MenuTileTable = std::move(tiles->tiles);
    return true;
}

void ForgetCatalogue()
{
    StartUp::g메뉴.clear();
    StartUp::g_CategoryTable.clear();
    StartUp::g_MainMenuNames.clear();
    StartUp::g_MenuTileTable.clear();
}

CategoryPage CategoryPageOf(const QStringList& names, const QString& category, int direction)
{
    constexpr int n = kCategoryButtons;
    CategoryPage page;
    page.captions = QStringList(n);
    if (names.isEmpty()) return page;
    const int last = int(names.size()) - 1;
    const int pos = int(names.indexOf(category));
    int start = pos < 0 ? 0 : (pos / n) * n;
    // With 12 names last is 11: a step back from start 0 gives (11 / 5) * 5 = 10, and a step
    // forward from 10 would give 15, past 11, so it returns to 0. The step is counted from the
    // category's own page, not from the page last shown.
    if (direction < 0) start = start > 0 ? start - n : (last / n) * n;
    else if (direction > 0) start = start + n > last ? 0 : start + n;
    if (start < 1) start = 0;
    const int stop = std::min(start + n - 1, last);
    for (int i = start; i <= stop; ++i) page.captions[i - start] = names[i];
    // An unknown category has pos -1, below any start, so no button is marked.
    if (pos >= start && pos <= stop) page.marked = pos - start;
    return page;
}

TilePage TilePageOf(const QList<QStringList>& tiles, const QString& category, int page, int delta)
{
    constexpr int n = kTilesPerPage;
    TilePage out;
    out.page = page;
    const auto inCategory = [&](qsizetype r) { return tiles[r].value(tileCategory) == category; };
    qsizetype first = 0;
    while (first < tiles.size() && !inCategory(first)) ++first;
    if (first >= tiles.size()) return out;
    qsizetype count = 0;
    while (first + count < tiles.size() && inCategory(first + count)) ++count;
    const qsizetype lastRow = tiles.size() - 1;

    out.found = true;
    // At least one row was found, so count is 1 or more: 20 tiles make 19 / 20 + 1 = 1 page, 21
    // make 2.
    out.pages = int((count - 1) / n + 1);
    out.page = page + delta;
    if (out.page < 0) out.page = out.pages - 1;
    // Also catches a page number kept from a longer category: page 4 in a category of 2 pages goes
    // to page 0.
    if (out.page > out.pages - 1) out.page = 0;
    qsizetype start = qsizetype(out.page) * n + first;
    if (start > lastRow) {
        out.page = 0;
        start = first;
    }
    // The page ends at the category's own last row: a later group of the same name, further down,
    // never pulls another category's tiles in between onto the page.
    const qsizetype stop = std::min(start + n - 1, first + count - 1);
    out.first = int(start);
    out.last = int(stop);

    const QString text = QString::number(out.page + 1) + QLatin1Char('/') + QString::number(out.pages);
    if (text != QStringLiteral("1/1")) {
        out.pageText = text;
        // The first page puts the dot at 372 and the last at 472; the pages between share 424, so
        // of 5 pages the second to fourth look alike.
        out.dotY = out.page == 0 ? 372 : (out.page + 1 == out.pages ? 472 : 424);
    }
    return out;
}

QString TilePriceText(const QString& price)
{
    const auto v = compat::CDbl(price);
    return (v ? compat::FormatThousands(*v) : price) + QStringLiteral("원");
}

} // namespace menu
