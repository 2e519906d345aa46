#pragma once
// The waiting list as the board reads it: the entries of a list reply and the rows of the waiting
// panel's three lists (the hidden store L3(1), the line rows of L2(1), the totals of L1(1)). No
// widget is touched here; frmMain::Load_웨이팅 puts the rows in place.
#include "board/OrderLines.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace waiting {

// One waiting entry. A field missing from the record is empty: never the previous entry's value.
struct Entry {
    QString num;       // waiting number
    QString day;       // date and time text, as sent; the text the entries sort by
    QString elapsed;   // elapsed-time text, as sent; empty when the record lacks "timeeffect"
    QString phone;     // customer number
    QString menus;     // the entry's menu lines as the server writes them
    QString seat;      // chosen seat
    QString party;     // the party in its short form ("4", "2/1"); empty for an unknown form
};

// Every "<menubrrs>" record of a reply, in reply order, each decoded once before reading.
std::vector<Entry> ReadEntries(const QString& reply);

// The hidden store's rows, ten columns: 0 num, 1 day, 2 elapsed, 4 menus, 5 phone, 7 seat,
// 9 party; 3, 6 and 8 empty.
QList<QStringList> StoreRows(const std::vector<Entry>& entries);

// Line rows, ten columns: NO, 고객번호, 인원, 경과시간, 상품명, 수량, check, name, 좌석, Odd. Phone,
// party, elapsed time and seat on an entry's first menu line only; option rows carry only the
// number, "  " + group + " - " + option, "sub" and the marker.
orderlines::Views BuildViews(const std::vector<Entry>& entries);

} // namespace waiting
