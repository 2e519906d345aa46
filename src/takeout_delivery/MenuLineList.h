#pragma once
// The menu-line list of the order detail windows: one bold main row per ordered item, a lighter
// row per chosen option, the row kind in a hidden fourth column and the order's total beside it.
// ReadMenuLineRows is the pure part (a reply in, rows and total out); FillMenuLines puts them in
// the window's list and total label in one pass.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class QLabel;
namespace platform { class ListView; }

namespace menu_lines {

struct Row {
    QString item;    // main: the name; option: "  " + group + " - " + title
    QString count;   // main: "x " + quantity; option: empty
    QString price;   // main: "#,##0" of a number (else as received) + "원"; option: as received,
                     // but a negative price without the "+" before it ("-500원", not "+-500원")
    QString kind;    // "main" or "sub"
    QStringList cells() const { return {item, count, price, kind}; }
};

struct MenuLines {
    std::vector<Row> rows;
    // The order's total, "#,##0" + "원", from the main rows; none when there is no main row (the
    // label then keeps what it showed).
    std::optional<QString> total;
};

// Every "<menuliner>" of the reply (found anywhere in it), each decoded before it is read. Each
// line, group and option starts empty: an element missing from it shows "" (a missing price adds
// 0), never the value of the one before.
// A main row's price cell: "#,##0" + "원" of its number, or the price as the server wrote it.
enum class MainPriceCell { Formatted, AsReceived };
MenuLines ReadMenuLineRows(const QString& reply, MainPriceCell priceCell = MainPriceCell::Formatted);

// The rows and total of an order's lines held as tokens (the menu picker's form), as a reply
// holding their conversion would show them; none when the tokens do not convert.
std::optional<MenuLines> ReadOrderTokenRows(const QString& tokens);

// What a main row's price cell adds to the total: the cell without "," and "원", read as a leading
// number (0 when it begins with none).
double MainRowAmount(const QString& priceCell);

// The widths of the four columns "메뉴", "갯수", "가격", "check".
using ColumnWidths = std::array<int, 4>;
inline constexpr ColumnWidths kDetailWidths{460, 96, 123, 0};

// Gives the list its four columns, its font and no border.
void SetupMenuLineList(platform::ListView* list, const ColumnWidths& widths = kDetailWidths);
// Rebuilds the list from nothing and writes the total label when there is a total.
void FillMenuLines(platform::ListView* list, QLabel* totalLabel, const MenuLines& lines);

// The look of a row by its kind.
inline constexpr unsigned kMainRowColour = 0x303030;   // RGB
inline constexpr unsigned kOptionRowColour = 0x505050;

} // namespace menu_lines
