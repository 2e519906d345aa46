// The operations on an order's menu lines while the picker edits them.
#include "core/lib_MenuAdd.h"
#include "core/lib_misc.h"
#include "menu/OrderTokens.h"
#include "support/TestEnv.h"
#include <functional>

using namespace menu;

namespace {
// One ◈ parts fields, two part option groups and three part lines. A line's head holds name,
// multiplier, quantity, unit price and total, so the first line reads as 2 × 5000 = 10000,
// followed by one group with two priced options. The second line has no group.
const QString kTwoLines = QStringLiteral("떡볶이◈1◈2◈5000◈10000◈◈추가◈치즈◈500◈어묵◈500◈◈◈김밥◈1◈1◈3000◈3000");
// Every line has its own name, quantity and total, so a deletion that takes the wrong line, or
// leaves a separator behind, changes the result visibly.
const QString kThreeLines = QStringLiteral("a◈1◈1◈100◈100◈◈◈b◈1◈2◈200◈400◈◈◈c◈1◈3◈300◈900");
} // namespace

// Each row runs one operation on a whole order text and compares the whole result, so a change to
// a neighbouring line or a lost separator fails as surely as a wrong quantity.
TEST(OrderTokens, Operations)
{
    using Op = std::function<QString(const QString&)>;
    // The argument is captured by value because the operation runs from the table, long after this
    // call's parameter is gone.
    const auto append = [](QString line) { return Op([line](const QString& o) { return AppendLine(o, line); }); };
    // The index counts lines from 0. The quantity is passed as text, the form in which it is
    // written back into the line.
    const auto rewrite = [](qsizetype k, QString q) {
        return Op([k, q](const QString& o) { return RewriteQuantity(o, k, q); });
    };
    const auto remove = [](qsizetype k) { return Op([k](const QString& o) { return DeleteLine(o, k); }); };
    struct Case {
        const char* what;
        QString before;
        Op op;
        QString after;
    };
    // Totals are the new quantity times the unit price read as a whole number: 3333.33333333333
    // counts as 3333, so three make 9999, and 2500.5 counts as 2500, so two make 5000. A missing
    // price counts as 0. 99 × 30000000 = 2970000000 exceeds the signed 32-bit maximum of
    // 2147483647. The text "a◈1◈◈◈" is split at its three separators into "a◈1" and an empty line;
    // the first is filled up to five fields and the separator is put back.
    const Case cases[] = {
        {"append to no lines: no separator in front", "", append("김밥◈1◈1◈3000◈3000"), "김밥◈1◈1◈3000◈3000"},
        {"append after a line", "a◈1◈1◈100◈100", append("a◈1◈1◈100◈100"), "a◈1◈1◈100◈100◈◈◈a◈1◈1◈100◈100"},
        {"the unit price as it stands, the total through whole numbers", "김밥◈1◈3◈3333.33333333333◈10000",
         rewrite(0, "3"), "김밥◈1◈3◈3333.33333333333◈9999"},
        {"a half price is taken down to the even neighbour", "x◈1◈1◈2500.5◈2500", rewrite(0, "2"),
         "x◈1◈2◈2500.5◈5000"},
        {"option groups kept character for character", kTwoLines, rewrite(0, "3"),
         "떡볶이◈1◈3◈5000◈15000◈◈추가◈치즈◈500◈어묵◈500◈◈◈김밥◈1◈1◈3000◈3000"},
        {"the last line, the others untouched", kTwoLines, rewrite(1, "12"),
         "떡볶이◈1◈2◈5000◈10000◈◈추가◈치즈◈500◈어묵◈500◈◈◈김밥◈1◈12◈3000◈36000"},
        {"a multiplier other than 1 stays", "면◈2◈1◈700◈700", rewrite(0, "4"), "면◈2◈4◈700◈2800"},
        {"a price with grouping commas", "면◈1◈1◈1,500◈1500", rewrite(0, "2"), "면◈1◈2◈1,500◈3000"},
        {"a total beyond 32 bits does not wrap", "회◈1◈1◈30000000◈30000000", rewrite(0, "99"),
         "회◈1◈99◈30000000◈2970000000"},
        {"a negative price", "할인◈1◈1◈-500◈-500", rewrite(0, "3"), "할인◈1◈3◈-500◈-1500"},
        {"no such line: unchanged", kTwoLines, rewrite(2, "5"), kTwoLines},
        {"a negative index: unchanged", kTwoLines, rewrite(-1, "5"), kTwoLines},
        {"nothing to rewrite in no lines", "", rewrite(0, "5"), ""},
        {"an empty last field splits off an empty line, which stays", "a◈1◈◈◈", rewrite(0, "2"), "a◈1◈2◈◈0◈◈◈"},
        {"an empty group stays", "a◈1◈1◈◈", rewrite(0, "2"), "a◈1◈2◈◈0◈◈"},
        {"a two-field line gets the missing fields empty", "a◈5", rewrite(0, "2"), "a◈5◈2◈◈0"},
        {"delete the first of three", kThreeLines, remove(0), "b◈1◈2◈200◈400◈◈◈c◈1◈3◈300◈900"},
        {"delete the middle one", kThreeLines, remove(1), "a◈1◈1◈100◈100◈◈◈c◈1◈3◈300◈900"},
        {"delete the last one", kThreeLines, remove(2), "a◈1◈1◈100◈100◈◈◈b◈1◈2◈200◈400"},
        {"delete the only line", "김밥◈1◈1◈3000◈3000", remove(0), ""},
        {"delete past the end: unchanged", kThreeLines, remove(3), kThreeLines},
        {"delete from no lines", "", remove(0), ""},
    };
    // EXPECT lets the loop go on after a failure, so one run names every failing row.
    for (const Case& c : cases) EXPECT_EQ(c.op(c.before), c.after) << c.what;
}

TEST(OrderTokens, ReadingSplitsLinesThenGroupsThenFields)
{
    // The lists run in parallel, with one entry for each line expected from the text, so all four
    // must have the same length within a row.
    struct Case {
        const char* what;
        QString text;
        QStringList names, quantities, totals;
        QList<qsizetype> groupCounts;
    };
    // Three separators are taken as a line break before two are taken as a group break. In "◈◈◈◈"
    // the first three end an empty line and the fourth merely parts two empty fields of the next.
    // After 100 an empty total plus a group separator also makes three, so g starts a new line
    // whose quantity is 0. With five separators, three end the line and the remaining two open
    // group b under an empty name.
    const Case cases[] = {
        {"no lines", "", {}, {}, {}, {}},
        {"the two-line example", kTwoLines, {"떡볶이", "김밥"}, {"2", "1"}, {"10000", "3000"}, {1, 0}},
        {"four separators: a line separator and a stray one", "◈◈◈◈", {"", ""}, {"", ""}, {"", ""}, {0, 0}},
        {"a two-field line", "a◈5", {"a"}, {""}, {""}, {0}},
        {"an empty last field before a group reads as a line separator", "a◈1◈1◈100◈◈◈g◈x◈0", {"a", "g"},
         {"1", "0"}, {"", ""}, {0, 0}},
        {"an empty group", "a◈1◈1◈100◈100◈◈◈◈◈b", {"a", ""}, {"1", ""}, {"100", ""}, {0, 1}},
    };
    for (const Case& c : cases) {
        const QList<OrderLine> lines = ReadOrder(c.text);
        // This must stop the test on a mismatch, since the loop below indexes the expected lists
        // by the position of the line read.
        ASSERT_EQ(lines.size(), c.names.size()) << c.what;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].name, c.names[i]) << c.what;
            EXPECT_EQ(lines[i].quantity, c.quantities[i]) << c.what;
            EXPECT_EQ(lines[i].total, c.totals[i]) << c.what;
            EXPECT_EQ(lines[i].optionGroups.size(), c.groupCounts[i]) << c.what;
            // Every number reads as a whole number, a missing one as 0.
            EXPECT_EQ(LineTotal(lines[i].quantity, lines[i].unitPrice),
                      std::int64_t(lib_misc::ToLong(lines[i].quantity)) * lib_misc::ToLong(lines[i].unitPrice));
        }
    }
    const auto two = ReadOrder(kTwoLines);
    ASSERT_EQ(two.size(), 2);
    const OrderLine first = two[0];
    EXPECT_EQ(first.multiplier, "1");
    EXPECT_EQ(first.unitPrice, "5000");
    ASSERT_FALSE(first.optionGroups.isEmpty());
    // A group is one flat list: its name first, then title and price in turn for each option.
    EXPECT_EQ(first.optionGroups[0], (QStringList{"추가", "치즈", "500", "어묵", "500"}));
    // An index outside the list on either side gives an empty field, which is how short lines can
    // be read without a length check.
    EXPECT_EQ(FieldAt({"a"}, 1), "");
    EXPECT_EQ(FieldAt({"a"}, -1), "");
}

TEST(OrderTokens, ComposedLines)
{
    // A line without options: four separators and no group separator.
    const QString plain = ComposeLine({"김밥", "1", "1", "3000", "3000"}, {});
    EXPECT_EQ(plain, "김밥◈1◈1◈3000◈3000");
    EXPECT_EQ(plain.count(QStringLiteral("◈")), 4);
    // One chosen option: the group's name, the option's title and its price (0 when it adds nothing).
    EXPECT_EQ(ComposeLine({"라면", "1", "1", "4000", "4000"}, {{"맵기", "보통", "0"}}), "라면◈1◈1◈4000◈4000◈◈맵기◈보통◈0");
    // A group in which nothing was chosen is not written.
    EXPECT_EQ(ComposeLine({"라면", "1", "1", "4000", "4000"}, {{"추가"}, {"맵기", "매운맛", "500"}}),
              "라면◈1◈1◈4000◈4000◈◈맵기◈매운맛◈500");
    // Equal lines are not merged.
    EXPECT_EQ(ReadOrder(AppendLine(AppendLine("", plain), plain)).size(), 2);
}

TEST(OrderTokens, RoundTripThroughTheServersForm)
{
    // The codec's separator is the same character the picker writes.
    const QString xml = lib_MenuAdd::XML_Order(kTwoLines);
    // The server's form dresses the price with a sign and the currency, so the way back has to
    // strip both to yield the plain 500 again.
    EXPECT_TRUE(xml.contains(QStringLiteral("<subprice>+500원</subprice>")));
    EXPECT_EQ(lib_MenuAdd::TOKEN_Order(xml), kTwoLines);
    // An option price of 1500 travels grouped and comes back plain.
    const QString line = ComposeLine({"찜", "1", "1", "21500", "21500"}, {{"추가", "대", "1500"}});
    EXPECT_TRUE(lib_MenuAdd::XML_Order(line).contains(QStringLiteral("<subprice>+1,500원</subprice>")));
    // The grouping comma must go as well: a price left as 1,500 would make this line differ from
    // the composed one.
    EXPECT_EQ(lib_MenuAdd::TOKEN_Order(lib_MenuAdd::XML_Order(line)), line);
}
