#pragma once
// The takeout order list as the board reads it: the orders of a list reply and the rows of the
// four views built from them (the line rows of SprR(0) and L2(0), the totals of SprL(0) and L1(0)).
// No widget is touched here; frmMain::Load_포장 puts the rows in place.
#include "board/OrderLines.h"
#include <QString>
#include <QStringList>
#include <memory>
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
    // The menu lines read from menus, once for the lists, the grids and the totals (shared by the
    // copies of the order each view keeps).
    std::shared_ptr<const std::vector<orderlines::MenuLine>> lines = std::make_shared<const std::vector<orderlines::MenuLine>>();
};

// Every "<menubrrs>" record of a reply, in reply order, each decoded once before reading.
std::vector<Order> ReadOrders(const QString& reply);

// Sorts orders ascending by daytimes (code-unit comparison); equal texts keep their order.
void SortByDaytimes(std::vector<Order>& orders);

// Line rows, ten columns: NO, 고객번호, 남은시간, 상품명, 수량, check, name, in/out, 요청사항, Odd.
// Option rows have only columns 0 to 5 and 9 set (6 to 8 empty). memoOneLine: the list views show
// the request text on one line, the grid views with its breaks.
orderlines::Views BuildViews(const std::vector<Order>& orders, bool memoOneLine);
// The views built with the request text's breaks (memoOneLine false) as BuildViews of the same
// orders with memoOneLine true gives them.
orderlines::Views WithMemoOnOneLine(orderlines::Views views);

} // namespace takeout
