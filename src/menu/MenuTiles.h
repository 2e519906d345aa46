#pragma once
// The menu picker's tile data without its window: the reader of the tile reply (category names and
// one row of nine texts per tile) and the paging of the five category buttons and the twenty tiles.
// The picker puts what these give on its controls.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The reply of the tile list: between "<menubrr>" and "</menubrr>", per category "<mainmenuname>"
// name "</mainmenuname>", then per item "<submenuname>" and six marked values, closed by
// "</submenuname>".
using MenuTileText = QString;

namespace menu {

constexpr int kCategoryButtons = 5;
constexpr int kTilesPerPage = 20;
constexpr int kTileColumns = 9;
// The columns of a tile row.
enum TileColumn { tileCategory = 0, tileName = 1, tilePrice = 2, tileValue1 = 3, tileMenuNumber = 4,
                  tileGroupCount = 5, tileText3 = 6, tileText5 = 7, tileValue4 = 8 };

struct MenuTiles {
    QStringList names;          // the category names, one per group, in reply order
    QList<QStringList> tiles;   // one row of nine texts per entry, in reply order
};

// Reads a tile reply. Column 5 of a tile counts the non-empty option groups (columns 9 to 13) of the
// first menu table row whose number (column 0) equals the tile's menu number, "0" when none does.
// std::nullopt, so that the tables in use are kept, for a reply without "<menubrr>", "</menubrr>"
// or "<mainmenuname>" between them, and for one with an entry that lacks "<submenuname>" or any of
// the six opening markers.
std::optional<MenuTiles> ReadMenuTileText(const MenuTileText& reply, const QList<QStringList>& menuTable);

// Reads a tile reply against the menu table in use (g메뉴) and, when it reads, replaces the category
// names (g_MainMenuNames) and the tile table (g_MenuTileTable) together; otherwise both stay as they
// were, so the picker shows the last good tiles again. Whether they were replaced.
bool StoreMenuTiles(const MenuTileText& reply);
// Empties the four tables of the catalogue (menu, categories, category names, tiles): a catalogue
// that did not load is no catalogue, not the last one that did.
void ForgetCatalogue();

// One page of category buttons: the captions of the five buttons ("" for a button without a
// category) and the button that shows the current category (-1 when its page is not the one shown).
struct CategoryPage {
    QStringList captions;
    int marked = -1;
};
// direction -1 the page before the one that holds the category, 0 that page, +1 the page after;
// both ends wrap. No names give five blank captions.
CategoryPage CategoryPageOf(const QStringList& names, const QString& category, int direction);

// One page of a category's tiles.
struct TilePage {
    bool found = false;     // false: the category has no tile; nothing else below is set
    int page = 0;           // the page shown, from 0 (the picker keeps it for the next move)
    int pages = 0;
    int first = -1, last = -1;   // the rows of the tile table on tiles 0 to last - first
    QString pageText;       // "n/m", "" when there is one page
    int dotY = -1;          // where the page dot stands; -1: hidden
};
// The page `page` + `delta` of the category's consecutive rows from its first row, wrapping at
// both ends. A category without rows leaves the page as it was.
TilePage TilePageOf(const QList<QStringList>& tiles, const QString& category, int page, int delta);

// A tile's price caption: "12500" -> "12,500원"; a text that is not a number is shown as it is.
QString TilePriceText(const QString& price);

} // namespace menu
