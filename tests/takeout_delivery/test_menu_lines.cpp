// The menu-line list: rows and total read from a reply, and the list they fill.
#include "takeout_delivery/MenuLineList.h"
#include "takeout_delivery/ServedDetail.h"
#include "platform/ListView.h"
#include <QLabel>
#include <gtest/gtest.h>

using namespace detailtest;
using menu_lines::ReadMenuLineRows;

namespace {

// Checks how a reply's menu lines become list rows and a total, and how these reach the screen.
// MenuLine and Group build the reply text, ReadMenuLineRows reads it, and this helper flattens the
// result to four strings a row (name, quantity, price, "main" or "sub") so a whole table compares
// at once. MainRowAmount is checked on price text alone. The last test hands the read rows to
// FillMenuLines, after SetupMenuLineList has made the columns.
QList<QStringList> cells(const menu_lines::MenuLines& m)
{
    QList<QStringList> out;
    for (const auto& r : m.rows) out << r.cells();
    return out;
}

struct Case {
    const char* what;
    QString reply;
    QList<QStringList> rows;
    // nullopt means the reply held no menu line at all, which differs from a total of zero.
    std::optional<QString> total;
};

} // namespace

TEST(MenuLineRows, ReadsRowsAndTotal)
{
    // Quantity 2 at 12500 still gives a total of 12,500원: the price already counts for the whole
    // line. The +1,000원 option is shown in its own row and not added either.
    const QString ab = MenuLine("A", "2", "12500", Group("B", {{"C", "+0원"}, {"D", "+1,000원"}}));
    // The total sums what each main price starts with. "약 3000" starts with no digit and adds 0,
    // "2,000" adds 2000 and "1500원쯤" adds 1500, so that case ends at 3,500원 although the cells
    // keep the received text.
    const std::vector<Case> cases = {
        {"one item with two options", QStringLiteral("YN[대기]YN") + ab,
         {{"A", "x 2", "12,500원", "main"}, {"  B - C", "", "+0원", "sub"}, {"  B - D", "", "+1,000원", "sub"}},
         QStringLiteral("12,500원")},
        {"option prices of zero, more and less: a negative one without the \"+\" before it",
         MenuLine("A", "1", "4000", Group("B", {{"C", "+0원"}, {"D", "+1,000원"}, {"E", "+-500원"}, {"F", "-1,500원"}})),
         {{"A", "x 1", "4,000원", "main"},
          {"  B - C", "", "+0원", "sub"},
          {"  B - D", "", "+1,000원", "sub"},
          {"  B - E", "", "-500원", "sub"},
          {"  B - F", "", "-1,500원", "sub"}},
         QStringLiteral("4,000원")},
        {"two items add up", MenuLine("A", "1", "12500") + MenuLine("E", "3", "3000"),
         {{"A", "x 1", "12,500원", "main"}, {"E", "x 3", "3,000원", "main"}}, QStringLiteral("15,500원")},
        {"a price that is no number shows as received and adds its leading number",
         MenuLine("A", "1", "약 3000") + MenuLine("F", "1", "2,000") + MenuLine("G", "1", "1500원쯤"),
         {{"A", "x 1", "약 3000원", "main"}, {"F", "x 1", "2,000원", "main"}, {"G", "x 1", "1500원쯤원", "main"}},
         QStringLiteral("3,500원")},
        {"line-break marks are decoded", MenuLine("김밥!줄바꿈!세트", "1", "100"),
         {{"김밥\r\n세트", "x 1", "100원", "main"}}, QStringLiteral("100원")},
        {"no lines: no rows and no total", QStringLiteral("YN[대기]YNrequestname[김]requestname"), {}, std::nullopt},
        {"empty reply", QString(), {}, std::nullopt},
        {"each line starts empty: a missing name, quantity or price is not the previous line's",
         MenuLine("A", "2", "1000") + QStringLiteral("<menuliner><mnucount>1</mnucount></menuliner>"),
         {{"A", "x 2", "1,000원", "main"}, {"", "x 1", "원", "main"}}, QStringLiteral("1,000원")},
        {"each group and option starts empty: a missing field or price is empty",
         MenuLine("A", "1", "500",
                  Group("B", {{"C", "+100원"}}) +
                      QStringLiteral("<menubrr><submenu>X</submenu><submenu>Y</submenu><subprice>+1원</subprice></menubrr>")),
         {{"A", "x 1", "500원", "main"}, {"  B - C", "", "+100원", "sub"}, {"   - X", "", "+1원", "sub"},
          {"   - Y", "", "", "sub"}},
         QStringLiteral("500원")},
        {"half a won rounds away from zero in the total", MenuLine("A", "1", "0.5"),
         {{"A", "x 1", "1원", "main"}}, QStringLiteral("1원")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = ReadMenuLineRows(c.reply);
        // Compared as display text, so grouping commas, the "x " before a quantity and the indent
        // of option rows all count.
        EXPECT_EQ(cells(m), c.rows);
        EXPECT_EQ(m.total, c.total);
    }
}

TEST(MenuLineRows, MainRowAmountDropsGroupingAndWon)
{
    // Goes from the shown cell back to a number: "1,234,567원" loses its commas and the won sign
    // and gives 1234567. Text without a number gives 0, while a sign or a decimal part is kept.
    const std::vector<std::pair<QString, double>> cases = {
        {"12,500원", 12500}, {"1,234,567원", 1234567}, {"원", 0}, {"abc원", 0}, {"-1,000원", -1000}, {"3.5원", 3.5}};
    for (const auto& [cell, amount] : cases) EXPECT_DOUBLE_EQ(menu_lines::MainRowAmount(cell), amount) << cell.toStdString();
}

class MenuLineListFill : public testenv::ProgramTest {};

TEST_F(MenuLineListFill, FillsRowsWithTheirLookAndKeepsTheTotalWithoutLines)
{
    platform::ListView list;
    QLabel total;
    menu_lines::SetupMenuLineList(&list);
    // Stops here on a wrong count, since the checks below read columns 0 to 3.
    ASSERT_EQ(list.columnCount(), 4);
    const QStringList headings{list.columnHeading(0), list.columnHeading(1), list.columnHeading(2), list.columnHeading(3)};
    EXPECT_EQ(headings, QStringList({"메뉴", "갯수", "가격", "check"}));
    EXPECT_EQ(list.columnWidthPx(0), 460);
    EXPECT_EQ(list.columnWidthPx(1), 96);
    EXPECT_EQ(list.columnWidthPx(2), 123);
    // Zero width hides the fourth column from the staff, but its cells still hold the row kind.
    EXPECT_EQ(list.columnWidthPx(3), 0);
    EXPECT_EQ(list.columnAlign(1), platform::ListView::Align::Center);
    EXPECT_EQ(list.columnAlign(2), platform::ListView::Align::Right);

    menu_lines::FillMenuLines(&list, &total,
                              ReadMenuLineRows(MenuLine("A", "2", "12500", Group("B", {{"C", "+0원"}}))));
    // One item with one option makes two rows, the main row first. The cell checks below need both
    // to exist.
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(total.text(), "12,500원");
    // Only the three visible columns are checked for their look: main rows darker and bold, option
    // rows lighter and plain.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(list.cellForeColor(0, c), QColor(0x30, 0x30, 0x30)) << c;
        EXPECT_TRUE(list.cellBold(0, c)) << c;
        EXPECT_EQ(list.cellForeColor(1, c), QColor(0x50, 0x50, 0x50)) << c;
        EXPECT_FALSE(list.cellBold(1, c)) << c;
    }
    EXPECT_EQ(list.cell(1, 3), "sub");

    // A reload without lines empties the list and leaves the total as it was.
    menu_lines::FillMenuLines(&list, &total, ReadMenuLineRows(QStringLiteral("YN[완료]YN")));
    EXPECT_EQ(list.rowCount(), 0);
    // The total read from this reply is nullopt, so the label is not written and still shows the
    // first fill's amount.
    EXPECT_EQ(total.text(), "12,500원");
}
