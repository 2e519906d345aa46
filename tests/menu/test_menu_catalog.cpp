// The readers of the menu list and the category list.
#include "menu/MenuCatalog.h"
#include "MenuReplies.h"
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

using namespace menu;
using namespace menutest;

namespace {
// The menu reader turns its line-break markers into carriage return plus line feed, so expected
// texts are joined with this pair.
const QString CRLF = QStringLiteral("\r\n");
// The shape of a row the reader leaves unfilled. QStringList(n) makes n null strings, and Qt
// compares a null string equal to an empty one, so it matches cells stored either way.
const QStringList kEmptyRow = QStringList(kMenuColumns);

// A menu item with every one of the 40 tags, each value "tag" + suffix.
QString FullItem(const QString& suffix, const QString& category)
{
    // The category takes its value as given, because the reader leaves an item out by that value.
    // The other values are built from their own tag name, as "price-1", so a cell's text shows
    // which tag it was read from.
    Fields f;
    for (const QString& tag : MenuTags()) f.push_back({tag, tag == "category" ? category : tag + suffix});
    return Block(f);
}
} // namespace

// The reply carries 40 tags but the table has 43 columns, since soldoutYN, SOregdate1 and
// SOregdate2 are stored twice. The test walks the columns and expects in each the value of the tag
// listed at that position, so a column that is added or moved needs the same change in
// tagOfColumn.
TEST(MenuCatalog, ColumnsComeFromTheirTags)
{
    const QList<QStringList> t = ReadMenuCatalog(FullItem("-1", "식사"));
    ASSERT_EQ(t.size(), 1);
    ASSERT_EQ(t[0].size(), kMenuColumns);
    const QStringList tagOfColumn = {
        "num", "title", "price", "category", "type", "menumin", "discountt", "saving", "round", "add1", "add2",
        "add3", "add4", "add5", "maxYN", "maxCount", "soldoutYN", "SOregdate1", "SOregdate2", "infotext1",
        "infotext2", "soldoutYN", "soldoutTO", "soldoutZZim", "soldoutWait", "soldoutDelivery", "SOregdate1",
        "SOregdate1num", "SOregdate1num2", "SOregdate2", "SOregdate2num", "SOregdate2num2", "printtext", "hallcheck",
        "TOMenuYN", "ZZimMenuYN", "WaitMenuYN", "DeliveryMenuYN", "taxcheck", "poscategorynumber", "positemnumber",
        "QRMenuYN", "soldoutQR"};
    for (int c = 0; c < kMenuColumns; ++c) {
        // With the suffix "-1", column 2 expects "price-1". Three kinds of column differ: the
        // category comes as passed in, an option group gives an empty cell because "add1-1" has no
        // group marks, and "printtext-1" is one part, which is replaced by two bare semicolons.
        QString expected = tagOfColumn[c] + "-1";
        if (c == colCategory) expected = "식사";
        if (c >= colFirstGroup && c <= colLastGroup) expected = "";   // not an option group's text
        if (c == colPrintText) expected = ";;";                       // not three parts
        EXPECT_EQ(t[0][c], expected) << "column " << c;
    }
    // The doubled columns are also compared with each other: 21 with 16 for soldoutYN, 26 with 17
    // and 29 with 18 for the two SOregdate tags.
    EXPECT_EQ(t[0][21], t[0][16]);
    EXPECT_EQ(t[0][26], t[0][17]);
    EXPECT_EQ(t[0][29], t[0][18]);
}

// The table gets as many rows as the reply has opening menubrr marks. An item in the category 분류없음
// is left out and the later ones move up, so the freed rows stand empty at the end: three blocks
// with the second left out give 1, 3 and an empty row. Code that walks the table has to expect
// such rows.
TEST(MenuCatalog, RowsAndSkippedItems)
{
    struct Case {
        const char* what;
        QString reply;
        QStringList numbers;   // column 0 of each row, in order
    };
    const Case cases[] = {
        {"no reply", "", {}},
        {"no block", "로그인 실패", {}},
        {"HTML of a failing server", "<html><body>500 Internal Server Error</body></html>", {}},
        {"the second of three uncategorised: the last row stays empty",
         Item("1", "김밥", "3000", "분식") + Item("2", "숨김", "0", "분류없음") + Item("3", "라면", "4000", "분식"),
         {"1", "3", ""}},
        {"an item without a category is stored, whatever its neighbour's category",
         Item("1", "숨김", "0", "분류없음") + Block({{"num", "2"}, {"title", "빈"}}), {"2", ""}},
        {"every item uncategorised", Item("1", "a", "0", "분류없음") + Item("2", "b", "0", "분류없음"), {"", ""}},
        {"a bare block is an item with every field empty", "<menubrr>", {""}},
        {"a truncated last block keeps what it has", Item("1", "김밥", "3000", "분식") + "<menubrr>num[7]num title[김",
         {"1", "7"}},
        {"the category is compared exactly", Item("1", "a", "0", "분류없음 ") + Item("2", "b", "0", "분류없 음"),
         {"1", "2"}},
    };
    for (const Case& c : cases) {
        const QList<QStringList> t = ReadMenuCatalog(c.reply);
        // The size is asserted first because c.numbers is indexed by row below; a longer table
        // would run past its end.
        ASSERT_EQ(t.size(), c.numbers.size()) << c.what;
        for (qsizetype r = 0; r < t.size(); ++r) {
            ASSERT_EQ(t[r].size(), kMenuColumns) << c.what;
            EXPECT_EQ(t[r][colNum], c.numbers[r]) << c.what << " row " << r;
        }
    }
    // Taken by position: cases[3] is the one with three items and the second left out. A case put
    // in ahead of it has to move this index too.
    const QList<QStringList> three = ReadMenuCatalog(cases[3].reply);
    EXPECT_EQ(three[1][colTitle], "라면");
    EXPECT_EQ(three[2], kEmptyRow);
    // The title has no closing mark, so its value runs to the end of the reply and the cut-off 김
    // is kept.
    const QList<QStringList> cut = ReadMenuCatalog("<menubrr>num[7]num title[김");
    ASSERT_EQ(cut.size(), 1);
    ASSERT_EQ(cut[0].size(), kMenuColumns);
    EXPECT_EQ(cut[0][colTitle], "김");
}

// One block per case, one cell looked at. The mark ◈ joins the parts of stored option groups, so
// inside a value it becomes ◇, even in a column whose escapes are left alone. Decoding depends on
// the column: 플랏뚜ㅋ becomes a plus in a title but stays as it is in a price. A printtext must split
// at its semicolons into exactly three parts, empty ones counted, or two bare semicolons replace
// it.
TEST(MenuCatalog, ValuesAsStored)
{
    struct Case {
        const char* what;
        Fields fields;
        int column;
        QString stored;
    };
    const Case cases[] = {
        {"the separator in a title", {{"title", "A◈B"}}, colTitle, "A◇B"},
        {"the separator in an undecoded column", {{"price", "1◈2"}}, colPrice, "1◇2"},
        {"an escaped plus in a title", {{"title", "치즈플랏뚜ㅋ햄"}}, colTitle, "치즈+햄"},
        {"an escaped ampersand in the category", {{"category", "A!123!B"}}, colCategory, "A＆B"},
        {"a line break in the description", {{"infotext2", "첫줄!줄바꿈!둘째줄"}}, colInfo2, "첫줄" + CRLF + "둘째줄"},
        {"a line break in the composition", {{"infotext1", "a!줄!b"}}, colInfo1, "a" + CRLF + "b"},
        {"markers stay in columns that are not decoded", {{"price", "1플랏뚜ㅋ"}}, colPrice, "1플랏뚜ㅋ"},
        {"values are not trimmed", {{"price", " 3000 "}}, colPrice, " 3000 "},
        {"printtext of three parts kept", {{"printtext", "주방;홀;"}}, colPrintText, "주방;홀;"},
        {"printtext of two semicolons only", {{"printtext", ";;"}}, colPrintText, ";;"},
        {"printtext of two parts", {{"printtext", "주방;홀"}}, colPrintText, ";;"},
        {"printtext of four parts", {{"printtext", "a;b;c;d"}}, colPrintText, ";;"},
        {"printtext empty", {{"printtext", ""}}, colPrintText, ";;"},
        {"printtext missing", {{"num", "1"}}, colPrintText, ";;"},
        {"a missing tag is empty", {{"num", "1"}}, colPrice, ""},
        {"an opening mark inside a longer one counts",
         {{"SOregdate1num", "5"}, {"num", "12"}}, colNum, "5]SOregdate1num num[12"},
    };
    for (const Case& c : cases) {
        // In the last case the block reads SOregdate1num[5]SOregdate1num num[12]num. The search
        // for num[ hits inside the longer tag, and the first ]num comes after 12, so the cell gets
        // everything between. An item's own num therefore has to stand ahead of the tags ending in
        // num, as it does in MenuTags.
        const QList<QStringList> t = ReadMenuCatalog(Block(c.fields));
        ASSERT_EQ(t.size(), 1) << c.what;
        EXPECT_EQ(t[0][c.column], c.stored) << c.what;
    }
}

// A present group is stored as no-option text, field and minimum count, then title and price per
// choice, joined by ◈. The yn value just decides presence and is not stored: non-empty after
// trimming is enough, so N works like Y. A group left without a choice gives an empty cell. The
// search for a price stops at the next title, which is why b, between 700 and 300, gets an empty
// one.
TEST(MenuCatalog, OptionGroups)
{
    struct Case {
        const char* what;
        QString group;
        QString stored;
    };
    const Case cases[] = {
        {"any non-empty yn makes the group present", Group("N", "x", "Size", "1", {{"Big", "500"}, {"Small", "0"}}),
         "x◈Size◈1◈Big◈500◈Small◈0"},
        {"yn of blanks only", Group("   ", "x", "Size", "1", {{"Big", "500"}}), ""},
        {"no yn", "<field>Size</field><subtitle>Big</subtitle><subprice>500</subprice>", ""},
        {"no choice", Group("Y", "x", "Size", "1", {}), ""},
        {"a title without any closing price mark after it",
         Group("Y", "", "Size", "1", {}) + "<subtitle>Big</subtitle><subprice>500", ""},
        {"outer blanks of the heads go, titles and prices stay",
         Group(" Y ", " n ", " 사이즈 ", " 1 ", {{" 대 ", " 500 "}}), "n◈사이즈◈1◈ 대 ◈ 500 "},
        {"missing heads are empty", "<yn>Y</yn><subtitle>a</subtitle><subprice>1</subprice>", "◈◈◈a◈1"},
        {"a choice after the last closing price mark is dropped",
         Group("Y", "", "토핑", "2", {{"치즈", "500"}}) + "<subtitle>햄</subtitle>", "◈토핑◈2◈치즈◈500"},
        {"a choice without a price costs nothing, not the price before it",
         "<yn>Y</yn><field>f</field><subtitle>a</subtitle><subprice>700</subprice><subtitle>b</subtitle>"
         "<subtitle>c</subtitle><subprice>300</subprice>",
         "◈f◈◈a◈700◈b◈◈c◈300"},
        {"titles are unescaped", Group("Y", "", "f", "1", {{"콜라플랏뚜ㅋ사이다", "-500"}}), "◈f◈1◈콜라+사이다◈-500"},
        {"the separator inside a title", Group("Y", "", "f", "1", {{"a◈b", "0"}}), "◈f◈1◈a◇b◈0"},
    };
    for (const Case& c : cases) {
        // Option groups start at column 9 with add1, so add3 is read back from column 11.
        const QList<QStringList> t = ReadMenuCatalog(Block({{"num", "1"}, {"add3", c.group}}));
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0][11], c.stored) << c.what;
    }
    // Eight choices in one group, five groups on one item.
    std::vector<std::pair<QString, QString>> eight;
    // The text starts with ◈ because the no-option part is empty. The loop then appends ◈옵션1◈100
    // up to ◈옵션8◈800.
    QString eightStored = "◈토핑◈2";
    for (int i = 1; i <= 8; ++i) {
        eight.push_back({"옵션" + QString::number(i), QString::number(i * 100)});
        eightStored += "◈옵션" + QString::number(i) + "◈" + QString::number(i * 100);
    }
    const QString g = Group("Y", "", "토핑", "2", eight);
    // The empty third group checks that a gap keeps its column: the fourth and fifth groups must
    // not slide to the left.
    const QList<QStringList> t = ReadMenuCatalog(Item("1", "피자", "20000", "식사", {g, g, "", g, g}));
    EXPECT_EQ(t[0].mid(colFirstGroup, 5), (QStringList{eightStored, eightStored, "", eightStored, eightStored}));
}

// Guards against values carried from one block into the next. Block 1 is left out, and its
// category and price must not reach block 2, which has neither. Block 3 has no title, options or
// infotext1 and must not take them from block 2.
TEST(MenuCatalog, EveryBlockStartsEmpty)
{
    const QString sized = Group("Y", "", "사이즈", "1", {{"대", "1000"}});
    const QList<QStringList> t = ReadMenuCatalog(
        Block({{"num", "1"}, {"title", "a"}, {"price", "100"}, {"category", "분류없음"}, {"add3", sized}}) +
        Block({{"num", "2"}, {"title", "b"}, {"add3", sized}, {"infotext1", "x"}}) +
        Block({{"num", "3"}, {"category", "식사"}}));
    ASSERT_EQ(t.size(), 3);
    // Not judged by the neighbour's category, not given its price or options.
    EXPECT_EQ(t[0][colNum], "2");
    // An empty category is not 분류없음, so block 2 keeps its row.
    EXPECT_EQ(t[0][colCategory], "");
    EXPECT_EQ(t[0][colPrice], "");
    EXPECT_EQ(t[0][11], "◈사이즈◈1◈대◈1000");
    EXPECT_EQ(t[1][colNum], "3");
    EXPECT_EQ(t[1][colTitle], "");
    EXPECT_EQ(t[1][11], "");
    EXPECT_EQ(t[1][colInfo1], "");
    // Three blocks with one left out: two filled rows, then the empty one.
    EXPECT_EQ(t[2], kEmptyRow);
}

TEST(MenuCatalog, LargeReplies)
{
    QString many;
    for (int i = 1; i <= 500; ++i) many += Item(QString::number(i), "메뉴" + QString::number(i), "1000", "식사");
    const QList<QStringList> t = ReadMenuCatalog(many);
    ASSERT_EQ(t.size(), 500);
    // Nothing is left out here, so item i stands at index i - 1 and the last of 500 at 499.
    EXPECT_EQ(t[499][colTitle], "메뉴500");

    // Five megabytes: a long description read whole, the items around it in place.
    const QString longText(5 * 1024 * 1024, QLatin1Char('x'));
    // The long text sits in the middle item, so that item 3 shows the reader going on at the right
    // place after it.
    const QList<QStringList> big = ReadMenuCatalog(
        Item("1", "a", "1", "식사") + Block({{"num", "2"}, {"infotext2", longText}}) + Item("3", "c", "1", "식사"));
    ASSERT_EQ(big.size(), 3);
    // Comparing lengths keeps 5,242,880 characters out of a failure message.
    EXPECT_EQ(big[1][colInfo2].size(), longText.size());
    EXPECT_EQ(big[2][colNum], "3");
}

// A row holds num, name, discount, saving, YN and a fold mark. The mark is empty for an exact
// capital Y in foldYN; N, a small y, an empty or an absent value give O. Unlike the menu table,
// this list shrinks: three blocks with one 분류없음 give two rows and no empty one.
TEST(CategoryList, Rows)
{
    struct Case {
        const char* what;
        QString reply;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        {"no reply", "", {}},
        {"no block", "로그인 실패", {}},
        {"the first uncategorised: two rows, none empty",
         Category("1", "분류없음", "N") + Category("2", "식사", "N") + Category("3", "음료", "Y"),
         {{"2", "식사", "0", "0", "Y", "O"}, {"3", "음료", "0", "0", "Y", ""}}},
        {"every category uncategorised", Category("1", "분류없음", "N") + Category("2", "분류없음", "Y"), {}},
        {"fold marks", Category("1", "a", "Y") + Category("2", "b", "N") + Category("3", "c", "y") + Category("4", "d", ""),
         {{"1", "a", "0", "0", "Y", ""}, {"2", "b", "0", "0", "Y", "O"}, {"3", "c", "0", "0", "Y", "O"},
          {"4", "d", "0", "0", "Y", "O"}}},
        {"an escaped ampersand; the separator kept", Category("5", "밥!123!국◈", "N", "N"),
         {{"5", "밥＆국◈", "0", "0", "N", "O"}}},
        {"missing fields are empty, never the block before's",
         Category("1", "a", "Y", "N") + "<menubrr>num[2]num category[b]category</menubrr>",
         {{"1", "a", "0", "0", "N", ""}, {"2", "b", "", "", "", "O"}}},
        {"a YN mark without its blank is not found",
         Category("1", "a", "Y", "N") + "<menubrr>YN[Q]YN num[2]num category[b]category foldYN[Y]foldYN</menubrr>",
         {{"1", "a", "0", "0", "N", ""}, {"2", "b", "", "", "", ""}}},
        {"a truncated last block", Category("1", "a", "N") + "<menubrr>num[2]num category[b",
         {{"1", "a", "0", "0", "Y", "O"}, {"2", "b", "", "", "", "O"}}},
    };
    // YN is searched with its leading blank because foldYN[ also contains YN[. Where the mark
    // directly follows the block's opening, the cell stays empty and does not pick up the Y of
    // foldYN. Whole lists are compared, so a surplus row or a wrong order fails too.
    for (const Case& c : cases) EXPECT_EQ(ReadCategoryList(c.reply), c.rows) << c.what;
}
