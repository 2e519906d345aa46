// The demo shop's menu: one catalogue served as the category list, the menu list with its option
// groups, and the picker's tile list, so that every tile's menu number has its menu row. It has
// three categories on sale (one of 22 items, two pages of tiles), a staff meal in "분류없음" that
// the console leaves out, items without options, a single-choice group, a group of eight toppings
// with a minimum of two, an option that takes 500 off, and an item with all five groups (two pages
// of them in the item popup).
#include "DemoMenu.h"
#include "DemoShop.h"
#include "core/compat.h"
#include "core/lib_MenuAdd.h"
#include <QStringList>
#include <algorithm>
#include <vector>

namespace demo {
namespace {

// Both texts go out in the menu list just as they stand here, which is why the minimum is text and
// not a number. The int of a choice is the price it adds to one portion and may be negative.
struct OptionGroup {
    const char* field;
    // Choose treats exactly "1" as a single choice; it reads other values as a number, the least
    // count of options to take.
    const char* mincount;
    std::vector<std::pair<const char*, int>> choices;
};

const OptionGroup kSize = {"사이즈", "1", {{"보통", 0}, {"곱빼기", 1000}}};
const OptionGroup kHeat = {"맵기", "1", {{"순한맛", 0}, {"보통", 0}, {"매운맛", 0}}};
const OptionGroup kTopping = {"토핑", "2",
                              {{"치즈", 500}, {"계란", 500}, {"햄", 700}, {"떡", 500}, {"어묵", 500}, {"만두", 800},
                               {"소시지", 700}, {"라면사리", 1000}}};
// With a minimum of 0 and one choice, Choose takes either nothing or this option.
const OptionGroup kPacking = {"포장", "0", {{"용기 지참", -500}}};
const OptionGroup kCup = {"사이즈", "1", {{"레귤러", 0}, {"라지", 500}}};
const OptionGroup kDrink = {"음료 추가", "0", {{"콜라", 1500}, {"사이다", 1500}, {"식혜", 2000}}};

struct Item {
    int num;
    const char* title;
    int price;
    const char* category;
    // Points at the constants above, in the order the popup gets them. MenuList has five slots, so
    // a sixth group would be missing from the list while CatalogueLine still chose from it.
    std::vector<const OptionGroup*> groups;
    const char* info;
};

// Items carry this as their category. CatalogueLine skips them by it, and TileList leaves them out
// because kCategories does not name it.
const char* const kOffMenu = "분류없음";

const std::vector<Item>& Items()
{
    // Built on the first call and constant afterwards, so CatalogueLine can hold pointers to its
    // items.
    static const std::vector<Item> items = {
        {101, "라면", 4000, "식사", {&kSize, &kHeat, &kTopping, &kPacking, &kDrink}, "라면, 단무지"},
        {102, "떡볶이", 5000, "식사", {&kHeat, &kTopping}, "떡, 어묵, 파"},
        {103, "김치찌개", 9000, "식사", {&kHeat}, "찌개, 공기밥, 반찬 3종"},
        {104, "된장찌개", 8500, "식사", {}, "찌개, 공기밥, 반찬 3종"},
        {105, "제육볶음", 11000, "식사", {&kHeat, &kPacking}, "제육, 공기밥, 반찬 3종"},
        {106, "돈까스", 10000, "식사", {&kSize}, "돈까스, 샐러드, 밥"},
        {107, "비빔밥", 9500, "식사", {}, "나물, 고추장, 계란"},
        {108, "라면+김밥 세트", 7000, "식사", {&kHeat}, "라면, 김밥 한 줄"},
        {109, "김밥", 3000, "식사", {}, "김밥 한 줄"},
        {110, "참치김밥", 4000, "식사", {}, "김밥 한 줄"},
        {111, "쫄면", 7000, "식사", {&kSize}, "쫄면, 삶은 계란"},
        {112, "냉면", 9000, "식사", {&kSize}, "물냉면 또는 비빔냉면"},
        {113, "칼국수", 8000, "식사", {}, "칼국수, 김치"},
        {114, "수제비", 8000, "식사", {}, "수제비, 김치"},
        {115, "오므라이스", 8500, "식사", {&kSize}, "오므라이스, 국"},
        {116, "카레라이스", 8000, "식사", {}, "카레, 밥"},
        {117, "볶음밥", 8000, "식사", {&kPacking}, "볶음밥, 국"},
        {118, "우동", 7000, "식사", {}, "우동, 단무지"},
        {119, "잔치국수", 6500, "식사", {}, "국수, 김치"},
        {120, "순두부찌개", 9000, "식사", {&kHeat}, "찌개, 공기밥"},
        {121, "부대찌개", 10000, "식사", {&kHeat, &kTopping}, "찌개, 라면사리, 공기밥"},
        {122, "육개장", 10000, "식사", {}, "육개장, 공기밥"},
        {201, "군만두", 5000, "사이드", {}, "만두 6개"},
        {202, "튀김 모둠", 6000, "사이드", {}, "오징어, 고구마, 김말이"},
        {203, "순대", 5000, "사이드", {}, "순대, 간, 허파"},
        {301, "콜라", 2000, "음료", {&kCup}, "캔 355ml"},
        {302, "사이다", 2000, "음료", {&kCup}, "캔 355ml"},
        {303, "식혜", 2500, "음료", {}, "직접 만든 식혜"},
        {901, "직원식", 0, kOffMenu, {}, "직원 식사"},
    };
    return items;
}

// The order here is the order of the tile groups. CategoryList names the three entries by index,
// so a category added here must be added there too.
const char* const kCategories[] = {"식사", "사이드", "음료"};

// The server escapes free text: "+" travels as a marker, a line break as another.
QString Escaped(const QString& text) { return lib_MenuAdd::QelEncodeAA(text); }

// Writes one value between its name on both sides, with a space after it: "num" and "101" give
// "num[101]num ". The value goes in unchanged, so callers escape free text first.
QString Field(const QString& name, const QString& value) { return name + "[" + value + "]" + name + " "; }

QString GroupText(const OptionGroup* g)
{
    // An item with fewer than five groups passes null for the rest, and the slot goes out empty,
    // as in "add3[]add3 ".
    if (!g) return QString();
    QString s = QStringLiteral("<yn>Y</yn><nooption>N</nooption><field>") + g->field + "</field><mincount>" +
                g->mincount + "</mincount>";
    // Title and price alternate, so each price belongs to the title just before it. The price is a
    // plain signed number such as 1000 or -500.
    for (const auto& [title, price] : g->choices)
        s += "<subtitle>" + Escaped(title) + "</subtitle><subprice>" + QString::number(price) + "</subprice>";
    return s;
}

QString CategoryList()
{
    QString s;
    int num = 1;
    // The off-menu category comes first and takes number 1, which leaves 2, 3 and 4 for the ones
    // on sale.
    for (const char* name : {kOffMenu, kCategories[0], kCategories[1], kCategories[2]})
        s += "<menubrr>" + Field("num", QString::number(num++)) + Field("category", Escaped(name)) +
             Field("discount", "0") + Field("saving", "0") + Field("YN", "Y") + Field("foldYN", "N") + "</menubrr>\r\n";
    return s;
}

QString MenuList()
{
    QString s;
    for (const Item& it : Items()) {
        const QString num = QString::number(it.num);
        s += "<menubrr>" + Field("num", num) + Field("title", Escaped(it.title)) +
             Field("price", QString::number(it.price)) + Field("category", Escaped(it.category)) +
             Field("type", "1") + Field("menumin", "1") + Field("discountt", "0") + Field("saving", "0") +
             Field("round", "0");
        // All five slots are written for every item. Item 102 has two groups, so add1 and add2 are
        // filled and add3 to add5 are empty. The index is checked against the size before the
        // vector is read.
        for (int g = 0; g < 5; ++g)
            s += Field("add" + QString::number(g + 1), GroupText(g < int(it.groups.size()) ? it.groups[g] : nullptr));
        s += Field("maxYN", "N") + Field("maxCount", "0") + Field("soldoutYN", "N") + Field("SOregdate1", "") +
             Field("SOregdate2", "") + Field("infotext1", Escaped(it.info)) +
             Field("infotext2", Escaped(QString(it.title) + "\r\n오늘도 정성껏 만듭니다.")) +
             Field("soldoutTO", "N") + Field("soldoutZZim", "N") + Field("soldoutWait", "N") +
             Field("soldoutDelivery", "N") + Field("SOregdate1num", "0") + Field("SOregdate1num2", "0") +
             Field("SOregdate2num", "0") + Field("SOregdate2num2", "0") + Field("printtext", "주방;;") +
             Field("hallcheck", "Y") + Field("TOMenuYN", "Y") + Field("ZZimMenuYN", "Y") + Field("WaitMenuYN", "Y") +
             Field("DeliveryMenuYN", "Y") + Field("taxcheck", "Y") + Field("poscategorynumber", "0") +
             Field("positemnumber", num) + Field("QRMenuYN", "Y") + Field("soldoutQR", "N") + "</menubrr>\r\n";
    }
    return s;
}

QString TileList()
{
    QString s = QStringLiteral("<menubrr>");
    for (const char* category : kCategories) {
        s += "<mainmenuname>" + Escaped(category) + "</mainmenuname>";
        for (const Item& it : Items()) {
            // Compares the text, not the pointers: two equal literals need not share an address.
            if (QString::fromUtf8(it.category) != QString::fromUtf8(category)) continue;
            // Item 101 starts as "라면 !!!!4000@@@@" and carries its number as "!2!!!101@2@@@". That
            // is the same number MenuList writes in "num", which ties the tile to its menu row.
            s += "<submenuname>" + Escaped(it.title) + " !!!!" + QString::number(it.price) + "@@@@ !1!!!0@1@@@ !2!!!" +
                 QString::number(it.num) + "@2@@@ !3!!!" + Escaped(it.info) + "@3@@@ !5!!!@5@@@ !4!!!0@4@@@" +
                 "</submenuname>";
        }
    }
    return s + "</menubrr>";
}

// The options of one group as the item popup lets them be chosen: one of a single-choice group
// (minimum exactly "1"), otherwise the minimum or one more, in the group's order.
OrderedGroup Choose(const OptionGroup& g, const std::function<int(int)>& pick)
{
    const int n = int(g.choices.size());
    std::vector<int> rows;
    // A single-choice group needs at least one choice, because pick(n) can only return a number
    // below n.
    if (QString::fromUtf8(g.mincount) == QStringLiteral("1")) {
        rows.push_back(pick(n));
    } else {
        // Holds the rows not yet taken. Each draw removes its row, so no option is chosen twice.
        std::vector<int> left(std::size_t(n), 0);
        for (int i = 0; i < n; ++i) left[std::size_t(i)] = i;
        // For the toppings this is 2 or 3 of the eight. The cap at n keeps the loop from drawing
        // out of an empty list when a group has fewer choices than were asked for.
        const int wanted = std::min(n, QString::fromUtf8(g.mincount).toInt() + pick(2));
        for (int k = 0; k < wanted; ++k) {
            // The draw is a position among the remaining rows, not a row number: drawing 5 twice
            // from eight rows takes row 5 and then row 6, which has moved into its place.
            const auto at = left.begin() + pick(int(left.size()));
            rows.push_back(*at);
            left.erase(at);
        }
        // The draws come in random order; sorting the row numbers restores the order of the group.
        std::sort(rows.begin(), rows.end());
    }
    // When no row was drawn the group is still returned, with no options, and OrderedLine leaves
    // it out.
    OrderedGroup chosen{QString::fromUtf8(g.field), {}};
    for (int r : rows)
        chosen.options.emplace_back(QString::fromUtf8(g.choices[std::size_t(r)].first), g.choices[std::size_t(r)].second);
    return chosen;
}

} // namespace

// The price of one portion and the option blocks are built in the same pass. An item of 4000 with
// options of 1000 and -500 comes to 4500 a portion, so a count of 2 writes 9000. That total is
// plain digits, without separators or "원", because LinesPrice reads it back as an integer.
QString OrderedLine(const QString& name, int count, int itemPrice, const std::vector<OrderedGroup>& groups)
{
    int unit = itemPrice;
    QString options;
    for (const OrderedGroup& g : groups) {
        if (g.options.empty()) continue;   // the picker writes no group without a chosen option
        options += "<menubrr>\r\n<field>" + Escaped(g.field) + "</field>\r\n";
        for (const auto& [title, price] : g.options) {
            unit += price;
            options += "<submenu>" + Escaped(title) + "</submenu>\r\n<subprice>+" + compat::FormatThousands(price) +
                       "원</subprice>\r\n";
        }
        options += "</menubrr>\r\n";
    }
    return "<menuliner>\r\n<mnuname>" + Escaped(name) + "</mnuname>\r\n<mnucount>" + QString::number(count) +
           "</mnucount>\r\n<mnuprice>" + QString::number(count * unit) + "</mnuprice>\r\n" + options +
           "</menuliner>\r\n";
}

// Draws the item first, then the options group by group, and the count of 1 to 3 last, so the same
// sequence of picks gives the same line.
QString CatalogueLine(const std::function<int(int)>& pick)
{
    std::vector<const Item*> onSale;
    for (const Item& it : Items())
        if (QString::fromUtf8(it.category) != QString::fromUtf8(kOffMenu)) onSale.push_back(&it);
    const Item& it = *onSale[std::size_t(pick(int(onSale.size())))];
    std::vector<OrderedGroup> groups;
    for (const OptionGroup* g : it.groups) groups.push_back(Choose(*g, pick));
    return OrderedLine(QString::fromUtf8(it.title), 1 + pick(3), it.price, groups);
}

int LinesPrice(const QString& lines)
{
    int sum = 0;
    // Splitting leaves the text before the first tag as piece 0, which mid(1) drops; every later
    // piece starts with a price. Text without the tag, or empty text, sums to 0.
    for (const QString& piece : lines.split(QStringLiteral("<mnuprice>")).mid(1))
        sum += piece.left(piece.indexOf(QStringLiteral("</mnuprice>"))).toInt();
    return sum;
}

// The three texts are built once, when the routes are installed, from the constant catalogue.
void InstallDemoMenu(fakeshop::FakeShopServer& server)
{
    Answer(server, QStringLiteral("/Admin/categoryloading.php"), CategoryList());
    Answer(server, QStringLiteral("/Admin/menuloading1.php"), MenuList());
    Answer(server, QStringLiteral("/shop/menuloading3.php"), TileList());
}

} // namespace demo
