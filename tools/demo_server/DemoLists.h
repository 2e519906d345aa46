#pragma once
// The demo shop's waiting entries, deliveries and reservations, shared by the board's lists and
// the routes of the detail windows: find an order by its number and change its state under the
// lock, and the next poll of the board shows it. Waiting entries keep arriving now and then; the
// rest stays as seeded until the console changes it.
#include "DemoArrivals.h"
#include <QDateTime>
#include <QString>
#include <mutex>
#include <optional>
#include <vector>

namespace demo {

struct WaitingEntry {
    int num = 0;
    QDateTime registered;
    QString state;   // "대기", "안내", "호출", "완료", "완료2"; "취소", "noshow" and "delete" leave the list
    QString name, phone;
    QString party;   // the party size text, one of its three forms
    QString seat;    // "" until a seat is given
    QString menus;   // menu lines as the server writes them
    QString paytype; // how a settled party paid ("현금", "카드")
    bool together = false;   // the party must sit together
};

struct Delivery {
    int num = 0;
    QDateTime ordered;
    QDateTime asked;   // the delivery time the customer asked for; none: as soon as it can be made
    QString state;   // "대기", "수락", "거절", "취소", "출발", "완료"
    QString name, phone, address, memo, menus;
    int price = 0, tip = 0;
    int paytype = 0;   // 0 cash, 1 card, 2 other
};

struct Reservation {
    int num = 0;
    QDateTime received, when;   // when it came in; the reserved date and time
    QString YN;                 // "S", "Y", "N", "X", "noshow", "finish"
    QString name, group, table, phone, party, memo, menus, staff;
    QString xytext;             // the location description
    QString seat;               // "" no choice, "N" floor seats, "Y" table seats
    QString edits;              // "<checkedit>" blocks of the edits made through the console
    int visits = 0;
};

struct OtherLists {
    std::mutex mutex;   // hold it while reading or changing anything below
    std::vector<WaitingEntry> waiting;
    std::vector<Delivery> deliveries;
    std::vector<Reservation> reservations;
    std::optional<Arrivals> waitingArrivals;   // when the next party comes in; set by the seed

    WaitingEntry* findWaiting(int num);
    Delivery* findDelivery(int num);
    Reservation* findReservation(int num);
};

// Menu lines as the console sends them in an edit, kept the way a shop's server keeps them: each
// name without the console's " ( xN )" count mark, so lists and windows show the plain name.
QString StoredMenuLines(QString sent);

// The minutes left until a delivery is due (its asked time, else an hour after it was ordered),
// negative once it is overdue: what the board's "남은시간" and the delivery window show.
qint64 MinutesLeft(const Delivery& d, const QDateTime& now);

// The one set of lists of the demo server, seeded around the current time on first use.
OtherLists& DemoLists();
// Lists of their own seeded around `now`, as DemoLists() is around the time of its first use.
void SeedLists(OtherLists& l, const QDateTime& now);
// The board's waiting list at `now`: a party comes in every three minutes while fewer than 14
// wait, and the list carries the alert mark while a party that has come in is in its first 30
// seconds.
QString WaitingListAt(OtherLists& l, const QDateTime& now);

} // namespace demo
