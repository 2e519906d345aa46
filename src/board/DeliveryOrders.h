#pragma once
// The delivery order list as the board reads it: the orders of a list reply with their time,
// amount and payment texts, and the rows of the delivery panel's three lists (the hidden store
// L3(2), the line rows of L2(2), the totals of L1(2)). No widget is touched here; frmMain::Load_배달
// puts the rows in place.
#include "board/OrderLines.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace delivery {

// One delivery order. A field missing from the record is empty (a missing amount counts 0): never
// the previous order's value.
struct Order {
    QString num;        // order number
    QString timeText;   // date part, one blank, time part (see TimeText)
    QString elapsed;    // the "timeeffect" value + "분전"; empty when the record lacks the word
    QString YN;         // order state
    QString menus;      // the order's menu lines as the server writes them
    QString phone;      // customer number
    QString name;       // customer name
    QString where;      // place
    QString address;    // delivery address
    QString memo;       // request text with its line breaks (CR LF)
    QString amount;     // price and delivery tip, "12,500" style
    QString payWord;    // "현금", "카드", "기타" or empty
};

// "2026-05-03" loses its year ("05-03"); "오후 3시 25분" becomes "PM 3:25".
QString TimeText(const QString& day, QString time);
// The order amount: price plus delivery tip, each the leading number of its text with grouping
// commas read whole ("25,000원" is 25000), written with grouping commas and no decimals.
QString AmountText(const QString& totalprice, const QString& deliverytip);
// "0" cash, "1" card, "2" other; any other value has no word.
QString PayWord(const QString& paytype);

// Every "<menubrrs>" record of a reply, in reply order, each decoded once before reading.
std::vector<Order> ReadOrders(const QString& reply);

// The hidden store's rows, twelve columns: number, time text, elapsed time, state, menus, phone,
// name, place, address, request on one line, amount, payment word.
QList<QStringList> StoreRows(const std::vector<Order>& orders);

// Line rows, fourteen columns: NO, NO (position), 주소, 남은시간, 상품명 ("(n) name"), 수량 ("x n"),
// check, 요청사항, 주문금액, 결제, name, 시간, 고객번호, Odd. Position, address, elapsed time,
// request, amount and payment word on an order's first menu line only; option rows carry only the
// number, four blanks + group + " - " + option, "sub" and the marker.
orderlines::Views BuildViews(const std::vector<Order>& orders);

} // namespace delivery
