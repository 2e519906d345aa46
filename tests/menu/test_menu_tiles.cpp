// The tile reply's reader and the paging of category buttons and tiles.
#include "core/StartUp.h"
#include "menu/MenuCatalog.h"
#include "menu/MenuTiles.h"
#include "MenuReplies.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace menu;
using namespace menutest;

namespace {

// A menu table row with its number and the given option groups in columns 9 to 13.
QStringList MenuRow(const QString& number, const QStringList& groups)
{
    // Columns left unset stay empty, and an empty group column is not counted as a group. Callers
    // pass at most five groups, since colFirstGroup starts a run of five columns.
    QStringList row(kMenuColumns);
    row[colNum] = number;
    for (int g = 0; g < groups.size(); ++g) row[colFirstGroup + g] = groups[g];
    return row;
}

// Tile rows of the given category sizes, category names "c0", "c1", ...
QList<QStringList> TileRows(const QList<int>& sizes, const QStringList& names = {})
{
    QList<QStringList> rows;
    for (int c = 0; c < sizes.size(); ++c)
        for (int i = 0; i < sizes[c]; ++i) {
            QStringList row(kTileColumns);
            // Categories past the end of names fall back to "c" and their index, so a test names
            // categories only when it needs equal or special names.
            row[tileCategory] = names.value(c, "c" + QString::number(c));
            // The number is the row's index in the whole table, running on across categories:
            // sizes {3, 2} give the second category the numbers 3 and 4.
            row[tileMenuNumber] = QString::number(rows.size());
            rows.append(row);
        }
    return rows;
}

} // namespace

TEST(MenuTileText, Reading)
{
    // Number 10 appears twice with different group counts, 2 and 5, so the expected count shows
    // which row was used. Its first row has a gap in the middle and row 12 fills only the fifth
    // column, which proves that filled columns are counted rather than the position of the last
    // one.
    const QList<QStringList> menuTable = {MenuRow("10", {"g", "", "g"}), MenuRow("11", {}),
                                          MenuRow("10", {"g", "g", "g", "g", "g"}), MenuRow("12", {"", "", "", "", "g"})};
    // Stray text sits before the opening mark, before the first category, between categories and
    // after the closing mark, and none of it may reach a name or a tile. The last category has no
    // closing mark of its own and ends at </menubrr>, yet still gives a name without tiles.
    const auto tiles = ReadMenuTileText(
        "앞말<menubrr>버림<mainmenuname>  분식 </mainmenuname>" +
            Entry("김밥", "3000", "10", " 값1 ", "글플랏뚜ㅋ3", "글5!줄!", "값4") + Entry("  라면  ", "12500", "12") +
            "뒷말<mainmenuname>음료!123!주스</mainmenuname>" + Entry("콜라플랏뚜ㅋ", "2000", "99") +
            "<mainmenuname>빈칸" + "</menubrr>끝",
        menuTable);
    // The result is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(tiles);
    EXPECT_EQ(tiles->names, (QStringList{"분식", "음료＆주스", "빈칸"}));
    ASSERT_EQ(tiles->tiles.size(), 3);
    // Columns run category, name, price, first value, menu number, group count, then the texts
    // marked 3, 5 and 4. Substitutions show here: "글플랏뚜ㅋ3" becomes "글+3" and "글5!줄!" becomes "글5"
    // with a line break. The count is 2 from {"g", "", "g"}.
    EXPECT_EQ(tiles->tiles[0], (QStringList{"분식", "김밥", "3000", "값1", "10", "2", "글+3", "글5\r\n", "값4"}));
    // Names trimmed, the first menu row of a number counts, a number without a row has no groups.
    EXPECT_EQ(tiles->tiles[1][tileName], "라면");
    EXPECT_EQ(tiles->tiles[1][tileGroupCount], "1");
    EXPECT_EQ(tiles->tiles[2], (QStringList{"음료＆주스", "콜라+", "2000", "v1", "99", "0", "t3", "t5", "v4"}));
}

TEST(MenuTileText, Groups)
{
    struct Case {
        const char* what;
        QString reply;
        QStringList names;
        // One element per tile, in table order, so a category without entries appears in names but
        // not here.
        QStringList tileCategories;
    };
    // The order matters: the check after the loop picks the missing closing marker case by its
    // index, 3.
    const Case cases[] = {
        {"an empty first group", TileReply({TileGroup("세트", {}), TileGroup("식사", Entries("a", 2))}),
         {"세트", "식사"}, {"식사", "식사"}},
        {"equal names give two categories", TileReply({TileGroup("식사", Entries("a", 1)), TileGroup("식사", Entries("b", 1))}),
         {"식사", "식사"}, {"식사", "식사"}},
        {"what follows the last closing mark is not an entry",
         TileReply({TileGroup("식사", Entries("a", 1)) + "<submenuname>b !!!!1@@@@"}), {"식사"}, {"식사"}},
        {"a missing closing marker takes the rest",
         TileReply({TileGroup("식사", {QString(Entry("a", "1", "7")).remove("@3@@@")})}), {"식사"}, {"식사"}},
    };
    for (const Case& c : cases) {
        // With an empty menu table no number finds a row, which does not make the reply
        // unreadable.
        const auto tiles = ReadMenuTileText(c.reply, {});
        ASSERT_TRUE(tiles) << c.what;
        EXPECT_EQ(tiles->names, c.names) << c.what;
        QStringList categories;
        for (const QStringList& row : tiles->tiles) categories << row[tileCategory];
        EXPECT_EQ(categories, c.tileCategories) << c.what;
    }
    const auto rest = ReadMenuTileText(cases[3].reply, {});
    // Without "@3@@@" the third text runs to the end of the entry and swallows the raw fields 5
    // and 4. Those two are still read correctly, because each field is looked up by its own marks
    // and not from where the previous one ended.
    EXPECT_EQ(rest->tiles[0], (QStringList{"식사", "a", "1", "v1", "7", "0", "t3 !5!!!t5@5@@@ !4!!!v4@4@@@", "t5", "v4"}));
}

TEST(MenuTileText, RepliesThatChangeNothing)
{
    const QString good = Entry("a", "1", "1");
    // The first cases break the frame: a mark is missing, the marks are in the wrong order, or
    // there is no category. The last ones drop an opening marker from an entry. One such entry
    // rejects the whole reply, even beside a good entry or in a later category, whereas a lost
    // closing marker is tolerated.
    const QString cases[] = {
        "",
        "로그인 실패",
        "<html>500</html>",
        "<mainmenuname>식사</mainmenuname>" + good,
        "<menubrr><mainmenuname>식사</mainmenuname>" + good,
        "<mainmenuname>식사</mainmenuname>" + good + "</menubrr>",
        "<menubrr>식사" + good + "</menubrr>",
        "</menubrr><menubrr><mainmenuname>식사</mainmenuname>" + good,
        "<menubrr></menubrr>",
        TileReply({TileGroup("식사", {good, QString(good).remove(" !3!!!")})}),
        TileReply({TileGroup("식사", {QString(good).remove("<submenuname>")})}),
        TileReply({TileGroup("식사", {good}), TileGroup("음료", {QString(good).remove(" !!!!")})}),
        TileReply({TileGroup("식사", {QString(good).remove(" !4!!!")})}),
    };
    for (const QString& reply : cases) EXPECT_FALSE(ReadMenuTileText(reply, {})) << reply.toStdString();
}

TEST(MenuTileText, StoredTogetherOrNotAtAll)
{
    // StoreMenuTiles takes only the reply, so the menu table behind the group counts must be in
    // place before the call. Two groups here give the "2" checked below.
    StartUp::g메뉴 = {MenuRow("1", {"g", "g"})};
    const QString good = TileReply({TileGroup("식사", Entries("a", 2)), TileGroup("음료", Entries("b", 1, 3))});
    ASSERT_TRUE(StoreMenuTiles(good));
    EXPECT_EQ(StartUp::g_MainMenuNames, (QStringList{"식사", "음료"}));
    ASSERT_EQ(StartUp::g_MenuTileTable.size(), 3);
    EXPECT_EQ(StartUp::g_MenuTileTable[0][tileGroupCount], "2");
    // A spoilt reply (a failed request, an entry without a marker) keeps the last good tiles.
    for (const QString& bad : {QString(), TileReply({TileGroup("x", {QString(Entry("a", "1", "1")).remove(" !5!!!")})})}) {
        EXPECT_FALSE(StoreMenuTiles(bad));
        // The second bad reply has a readable category "x". Storing names before all entries were
        // read would leave {"x"} here beside the old tiles.
        EXPECT_EQ(StartUp::g_MainMenuNames, (QStringList{"식사", "음료"}));
        EXPECT_EQ(StartUp::g_MenuTileTable.size(), 3);
    }
    // The StartUp tables outlive this test, so they are reset to keep its menu and tiles out of
    // others.
    StartUp::ResetForTest();
}

TEST(CategoryPages, Buttons)
{
    const QStringList six = {"a", "b", "c", "d", "e", "f"};
    const QStringList eleven = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    struct Case {
        const char* what;
        QStringList names;
        QString category;
        // 0 shows the page holding the category, 1 and -1 the page after or before it, wrapping at
        // both ends.
        int direction;
        // Always five captions, padded with empty strings.
        QStringList captions;
        // Index into captions, not into names, or -1 when the category is not on the shown page.
        int marked;
    };
    // Five names make a page. For eleven names, "g" has index 6 and so lies on page 1; next gives
    // page 2, which holds only "k". Turning to another page leaves "g" unmarked, while a single
    // page that wraps onto itself keeps its mark.
    const Case cases[] = {
        {"no names", {}, "a", 0, {"", "", "", "", ""}, -1},
        {"three names", {"a", "b", "c"}, "b", 0, {"a", "b", "c", "", ""}, 1},
        {"one page: previous shows it again", {"a", "b", "c"}, "c", -1, {"a", "b", "c", "", ""}, 2},
        {"one page: next shows it again", {"a", "b", "c", "d", "e"}, "a", 1, {"a", "b", "c", "d", "e"}, 0},
        {"six: the page of the category", six, "f", 0, {"f", "", "", "", ""}, 0},
        {"six: next from the first", six, "a", 1, {"f", "", "", "", ""}, -1},
        {"six: next from the second wraps", six, "f", 1, {"a", "b", "c", "d", "e"}, -1},
        {"six: previous from the first wraps", six, "b", -1, {"f", "", "", "", ""}, -1},
        {"six: previous from the second", six, "f", -1, {"a", "b", "c", "d", "e"}, -1},
        {"an unknown category starts on the first page", six, "x", 0, {"a", "b", "c", "d", "e"}, -1},
        {"eleven: next from the middle page", eleven, "g", 1, {"k", "", "", "", ""}, -1},
        {"eleven: previous from the last page", eleven, "k", -1, {"f", "g", "h", "i", "j"}, -1},
        {"equal names: only the first is marked", {"a", "b", "a"}, "a", 0, {"a", "b", "a", "", ""}, 0},
    };
    for (const Case& c : cases) {
        const CategoryPage page = CategoryPageOf(c.names, c.category, c.direction);
        EXPECT_EQ(page.captions, c.captions) << c.what;
        EXPECT_EQ(page.marked, c.marked) << c.what;
    }
}

TEST(TilePages, Paging)
{
    struct Case {
        const char* what;
        QList<QStringList> tiles;
        QString category;
        // The page is zero-based and is the one shown before delta is applied.
        int page, delta;
        // shownPage is zero-based too, while the page text counts from 1. first and last are
        // inclusive row indexes into the whole tile table, not into the category.
        int shownPage, pages, first, last;
        QString text;
        // -1 means no dot, as with a single page.
        int dotY;
    };
    // c0 takes rows 0 to 2, c1 rows 3 to 23 and c2 rows 24 to 25. At 20 tiles a page c1 fills rows
    // 3 to 22 and leaves row 23 alone on its second page.
    const QList<QStringList> twentyOne = TileRows({3, 21, 2});
    const QList<QStringList> fortyFive = TileRows({45});
    // A category is the first unbroken run of rows with its name. Adjacent runs of 15 and 10 join
    // into 25 rows and two pages, but in 3, 2, 4 the run ends at row 2 and the later "a" rows 5 to
    // 8 are not shown. The middle dot of three is at 424, not at 422 halfway between 372 and 472.
    const Case cases[] = {
        {"twenty items: no page text, no dot", TileRows({20}), "c0", 0, 0, 0, 1, 0, 19, "", -1},
        {"twenty items: next stays", TileRows({20}), "c0", 0, 1, 0, 1, 0, 19, "", -1},
        {"21 items, first page", twentyOne, "c1", 0, 0, 0, 2, 3, 22, "1/2", 372},
        {"21 items, next: one tile", twentyOne, "c1", 0, 1, 1, 2, 23, 23, "2/2", 472},
        {"21 items, next again wraps", twentyOne, "c1", 1, 1, 0, 2, 3, 22, "1/2", 372},
        {"21 items, previous from the first", twentyOne, "c1", 0, -1, 1, 2, 23, 23, "2/2", 472},
        {"a short category stops at its own last row", twentyOne, "c0", 0, 0, 0, 1, 0, 2, "", -1},
        {"the last category stops at the table's end", twentyOne, "c2", 0, 0, 0, 1, 24, 25, "", -1},
        {"three pages: the middle one", fortyFive, "c0", 0, 1, 1, 3, 20, 39, "2/3", 424},
        {"three pages: previous from the first", fortyFive, "c0", 0, -1, 2, 3, 40, 44, "3/3", 472},
        {"equal names in a row count as one category", TileRows({15, 10}, {"a", "a"}), "a", 0, 1, 1, 2, 20, 24, "2/2",
         472},
        {"equal names apart: only the first group's tiles, none of the category between",
         TileRows({3, 2, 4}, {"a", "b", "a"}), "a", 0, 0, 0, 1, 0, 2, "", -1},
    };
    for (const Case& c : cases) {
        const TilePage p = TilePageOf(c.tiles, c.category, c.page, c.delta);
        EXPECT_TRUE(p.found) << c.what;
        EXPECT_EQ(p.page, c.shownPage) << c.what;
        EXPECT_EQ(p.pages, c.pages) << c.what;
        EXPECT_EQ(p.first, c.first) << c.what;
        EXPECT_EQ(p.last, c.last) << c.what;
        EXPECT_EQ(p.pageText, c.text) << c.what;
        EXPECT_EQ(p.dotY, c.dotY) << c.what;
    }
    // A category without tiles (a group without entries, or none stored): nothing shown, page kept.
    for (const auto& tiles : {TileRows({3}), QList<QStringList>()}) {
        const TilePage p = TilePageOf(tiles, "없음", 2, 1);
        EXPECT_FALSE(p.found);
        // The delta of 1 is not applied either: the page becomes neither 3 nor a wrapped 0.
        EXPECT_EQ(p.page, 2);
        EXPECT_EQ(p.pageText, "");
        EXPECT_EQ(p.dotY, -1);
    }
}

TEST(TilePages, PriceCaption)
{
    // Separators count digits only, so "-500" gets none after its sign. Text that is not a number
    // passes through unchanged and still gets the suffix.
    const std::pair<QString, QString> cases[] = {
        {"12500", "12,500원"}, {"0", "0원"}, {"1234567", "1,234,567원"}, {"-500", "-500원"}, {"시가", "시가원"}};
    for (const auto& [price, caption] : cases) EXPECT_EQ(TilePriceText(price), caption) << price.toStdString();
}
