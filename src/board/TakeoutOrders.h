#pragma once
// The takeout order list as the board reads it: the orders of a list reply, the menu lines of an
// order, and the rows of the four views built from them (the line rows of SprR(0) and L2(0), the
// totals of SprL(0) and L1(0)). No widget is touched here; frmMain::Load_포장 puts the rows in place.
#include <QString>
#include <QStringList>
#include <vector>

namespace takeout {

// One order record, its fields as the board keeps them. A field missing from the record is empty:
// never the previous record's value.
struct Order {
    QString num;        // order number; empty when the record has none
    QString daytimes;   // the text the orders sort by
    QString remain;     // remaining-time text: "12분전", "-3분지남", or empty
    QString YN;         // order state
    QString menus;      // the order's menu lines as the server writes them
    QString phone;      // customer number
    QString name;       // customer name
    QString where;      // place
    QString memo;       // request text with its line breaks (CR LF)
};

// One menu line: its name, its quantity text, and its option rows ("  " + group + " - " + option)
// in the order of groups and options. Missing parts are empty.
struct MenuLine {
    QString name;
    QString count;
    QStringList options;
};

// Every "<menubrrs>" record of a reply, in reply order, each decoded once before reading.
std::vector<Order> ReadOrders(const QString& reply);
// Every "<menuliner>" of an order's menu text, each decoded once more before reading.
std::vector<MenuLine> ReadMenuLines(const QString& menus);

// The remaining-time text of a decoded record: empty unless the record holds the word
// "timeeffect"; the value + "분지남" when it holds "-", else the value + "분전".
QString RemainText(const QString& record);
// The request text on one line: every CR LF becomes one blank.
QString OneLine(const QString& text);

// Sorts orders ascending by daytimes (code-unit comparison); equal texts keep their order.
void SortByDaytimes(std::vector<Order>& orders);

// The rows of one line view and one totals view, built from orders in the given order.
struct Views {
    // Line rows, ten columns: NO, 고객번호, 남은시간, 상품명, 수량, check, name, in/out, 요청사항, Odd.
    // Option rows have only columns 0 to 5 and 9 set (6 to 8 empty).
    std::vector<QStringList> lines;
    // Totals rows: name and quantity text, one per distinct menu name (exact comparison), in the
    // order the names first appear; the quantity is the first text as received, then the decimal
    // text of the running sum of the texts' leading numbers.
    std::vector<std::pair<QString, QString>> totals;
};
// memoOneLine: the list views show the request text on one line, the grid views with its breaks.
Views BuildViews(const std::vector<Order>& orders, bool memoOneLine);

} // namespace takeout
