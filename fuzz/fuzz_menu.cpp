// The menu picker's readers of what the server sends (the menu list, the category list, the tile
// list), the paging of its category buttons and tiles over what they read, and the order's menu
// lines as the picker edits them. One text goes through all of them: a catalogue and a tile reply
// can stand in one input, so the tiles' option-group counts come from a catalogue read from it.
#include "FuzzInput.h"
#include "core/Reply.h"
#include "menu/ItemLine.h"
#include "menu/MenuCatalog.h"
#include "menu/MenuTiles.h"
#include "menu/OrderTokens.h"
#include <QSet>
#include <algorithm>

using fuzz::Require;

namespace {

// Each page holds more than this many categories or tiles only when paging is wrong; and a text
// with very many categories is walked for its first ones only, to keep each input quick.
constexpr int kCategoriesWalked = 48;

void CheckCatalogue(const QString& text, const QList<QStringList>& table)
{
    const qsizetype blocks = RecordBlockViews(text, u"<menubrr>", u"</menubrr>").size();
    Require(table.size() == blocks, "one menu table row per block");
    bool placeholders = false;
    for (const QStringList& row : table) {
        Require(row.size() == menu::kMenuColumns, "every menu row has 43 columns");
        // An uncategorised item leaves a row of blanks, after every item's row; an item's row always
        // holds at least its print text.
        const bool blank = std::all_of(row.begin(), row.end(), [](const QString& c) { return c.isEmpty(); });
        Require(!placeholders || blank, "the blank rows come after every item's row");
        placeholders = placeholders || blank;
        if (blank) continue;
        Require(row[menu::colCategory] != menu::kUncategorised, "no row of an uncategorised item");
        for (int c = 0; c < menu::kMenuColumns; ++c) {
            if (c >= menu::colFirstGroup && c <= menu::colLastGroup) continue;
            Require(!row[c].contains(menu::kFieldSeparator), "the separator stays out of plain columns");
        }
        const QString& print = row[menu::colPrintText];
        Require(print == QStringLiteral(";;") || print.split(QLatin1Char(';')).size() == 3, "print text has three parts");
        for (int c = menu::colFirstGroup; c <= menu::colLastGroup; ++c) {
            const QString& group = row[c];
            if (group.isEmpty()) continue;
            // nooption, name, minimum, then a title and a price per choice: no field holds the separator.
            const qsizetype fields = group.split(menu::kFieldSeparator).size();
            Require(fields >= 5 && fields % 2 == 1, "an option group has its three fields and whole choices");
            const menu::OptionGroupLayout layout = menu::ReadOptionGroup(group);
            if (layout.kind == menu::OptionGroupLayout::Shown) {
                Require(!layout.options.isEmpty(), "a shown group has an option");
                for (const menu::OptionChoice& o : layout.options) Require(!o.title.isEmpty(), "a shown option has a title");
            }
        }
    }
}

void CheckCategories(const QString& text)
{
    const QList<QStringList> table = menu::ReadCategoryList(text);
    Require(table.size() <= RecordBlockViews(text, u"<menubrr>", u"</menubrr>").size(), "at most a row per block");
    for (const QStringList& row : table) {
        Require(row.size() == menu::kCategoryColumns, "every category row has six columns");
        Require(row[5].isEmpty() || row[5] == QStringLiteral("O"), "the fold column is blank or O");
    }
}

void CheckCategoryPages(const QStringList& names)
{
    const QStringList walked = names.mid(0, kCategoriesWalked);
    for (const QString& category : walked + QStringList{QStringLiteral("\x01없는 분류")}) {
        for (int direction : {-1, 0, 1}) {
            const menu::CategoryPage p = menu::CategoryPageOf(names, category, direction);
            Require(p.captions.size() == menu::kCategoryButtons, "five category captions");
            Require(p.marked >= -1 && p.marked < menu::kCategoryButtons, "the marked button is one of the five");
            if (p.marked >= 0) Require(p.captions[p.marked] == category, "the marked button shows the category");
            if (direction == 0 && names.contains(category)) Require(p.marked >= 0, "the category's own page marks it");
        }
    }
    // With distinct, non-blank names, walking the pages either way from the first shows every name
    // once and comes back to the first page after as many steps as there are pages.
    if (names.isEmpty() || names.size() > kCategoriesWalked || names.contains(QString()) ||
        QSet<QString>(names.begin(), names.end()).size() != names.size())
        return;
    const qsizetype pages = (names.size() + menu::kCategoryButtons - 1) / menu::kCategoryButtons;
    for (int direction : {1, -1}) {
        QString category = names.first();
        QStringList seen;
        for (qsizetype i = 0; i < pages; ++i) {
            const menu::CategoryPage p = menu::CategoryPageOf(names, category, direction);
            const qsizetype shown = p.captions.size() - p.captions.count(QString());
            Require(shown > 0, "every page shows a category");
            for (qsizetype b = 0; b < p.captions.size(); ++b)
                Require(p.captions[b].isEmpty() == (b >= shown), "a page's blank buttons come after its categories");
            seen << p.captions.mid(0, shown);
            category = p.captions.first();
        }
        Require(category == names.first(), "paging wraps back to the first page");
        Require(seen.size() == names.size() && QSet<QString>(seen.begin(), seen.end()) == QSet<QString>(names.begin(), names.end()),
                "walking the pages shows every category once");
    }
}

void CheckTilePages(const QList<QStringList>& tiles, const QStringList& names)
{
    for (const QString& category : names.mid(0, kCategoriesWalked) + QStringList{QStringLiteral("\x01없는 분류")}) {
        qsizetype first = 0;
        while (first < tiles.size() && tiles[first][menu::tileCategory] != category) ++first;
        qsizetype count = 0;
        while (first + count < tiles.size() && tiles[first + count][menu::tileCategory] == category) ++count;

        const menu::TilePage start = menu::TilePageOf(tiles, category, 0, 0);
        Require(start.found == (count > 0), "a category has tiles exactly when a row names it");
        if (!start.found) continue;
        Require(start.page == 0 && start.pages == int((count - 1) / menu::kTilesPerPage + 1), "page 0 of all pages");
        // Forward through every page and back to the first: each row of the category's run shown
        // once, no row of another category, never past the table.
        menu::TilePage p = start;
        qsizetype next = first;
        for (int i = 0; i < start.pages; ++i) {
            Require(p.found && p.page == i && p.pages == start.pages, "pages in order");
            Require(p.first == next && p.first <= p.last && p.last < tiles.size(), "a page goes on where the last ended");
            Require(p.last - p.first < menu::kTilesPerPage, "at most twenty tiles on a page");
            for (qsizetype r = p.first; r <= p.last; ++r)
                Require(tiles[r][menu::tileCategory] == category, "a page shows its own category's tiles only");
            Require(p.pageText.isEmpty() == (p.pages == 1), "the page text shows only with more than one page");
            Require(p.dotY == -1 || p.dotY == 372 || p.dotY == 424 || p.dotY == 472, "the page dot stands in its place");
            next = p.last + 1;
            p = menu::TilePageOf(tiles, category, p.page, 1);
        }
        Require(next == first + count, "the pages show the whole run");
        Require(p.page == 0, "the page after the last is the first");
        Require(menu::TilePageOf(tiles, category, 0, -1).page == start.pages - 1, "the page before the first is the last");
    }
}

void CheckTiles(const QString& text, const QList<QStringList>& table)
{
    const std::optional<menu::MenuTiles> read = menu::ReadMenuTileText(text, table);
    if (!read) return;
    Require(!read->names.isEmpty(), "a tile reply that reads has a category");
    for (const QStringList& row : read->tiles) {
        Require(row.size() == menu::kTileColumns, "every tile row has nine columns");
        Require(read->names.contains(row[menu::tileCategory]), "a tile's category is one of the names");
        const int groups = row[menu::tileGroupCount].toInt();
        Require(row[menu::tileGroupCount] == QString::number(groups) && groups >= 0 && groups <= 5,
                "a tile counts at most five option groups");
    }
    CheckCategoryPages(read->names);
    CheckTilePages(read->tiles, read->names);
}

// The picker edits only lines whose first group has its fields; on those a rewrite of the quantity
// changes that line's quantity and total and nothing else.
bool Editable(const menu::OrderLine& line)
{
    return !line.name.isEmpty() && !line.multiplier.isEmpty() && !line.quantity.isEmpty() && !line.unitPrice.isEmpty();
}

bool SameLine(const menu::OrderLine& a, const menu::OrderLine& b)
{
    return a.name == b.name && a.multiplier == b.multiplier && a.quantity == b.quantity && a.unitPrice == b.unitPrice &&
           a.total == b.total && a.optionGroups == b.optionGroups;
}

void CheckOrder(const QString& order)
{
    const QStringList lines = menu::OrderLines(order);
    const QList<menu::OrderLine> read = menu::ReadOrder(order);
    Require(read.size() == lines.size(), "one read line per line");
    for (qsizetype k : {qsizetype(-1), lines.size()}) {
        Require(menu::DeleteLine(order, k) == order, "deleting a line that is not there changes nothing");
        Require(menu::RewriteQuantity(order, k, QStringLiteral("2")) == order, "rewriting a line that is not there changes nothing");
    }
    const QString quantity = QStringLiteral("3");
    for (qsizetype k = 0; k < std::min<qsizetype>(lines.size(), 8); ++k) {
        // Empty lines carry nothing: deleting the only line beside an empty one may give no lines.
        const auto filled = [](QStringList l) {
            l.removeAll(QString());
            return l;
        };
        QStringList expected = lines;
        expected.removeAt(k);
        Require(filled(menu::OrderLines(menu::DeleteLine(order, k))) == filled(expected),
                "deleting a line keeps every other line");

        if (!Editable(read[k])) continue;
        const QList<menu::OrderLine> after = menu::ReadOrder(menu::RewriteQuantity(order, k, quantity));
        Require(after.size() == read.size(), "a rewrite keeps the number of lines");
        for (qsizetype i = 0; i < read.size(); ++i) {
            if (i != k) {
                Require(SameLine(after[i], read[i]), "a rewrite keeps every other line");
                continue;
            }
            menu::OrderLine want = read[k];
            want.quantity = quantity;
            want.total = QString::number(menu::LineTotal(quantity, want.unitPrice));
            Require(SameLine(after[k], want), "a rewrite changes the quantity and the total only");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    const QList<QStringList> table = menu::ReadMenuCatalog(text);
    CheckCatalogue(text, table);
    CheckCategories(text);
    CheckTiles(text, table);
    CheckOrder(text);
    return 0;
}
