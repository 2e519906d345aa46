#pragma once
// The demo shop's takeout orders, shared by the board's list and the order window's routes.
// An order that arrives while the demo runs waits ("대기") until the console accepts or rejects it;
// orders stop arriving while five wait, and a clock that jumps brings no pile of them.
// The orders the shop starts with walk through their states by the clock (accepted, preparing,
// ready for pickup, completed), so every state is on the board at once. Once the console changes an
// order, it keeps the state the console gave it.
#include "DemoArrivals.h"
#include <QDateTime>
#include <QString>
#include <functional>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

namespace demo {

struct DemoOrder {
    int num = 0;
    QDateTime placed, pickup;
    QString name, phone, where, memo, menus;
    int pay = 0;         // 0 cash, 1 card, 2 other
    QString member;      // member number, "" for none
    QString state;       // the state word the console set; "" while the order walks by the clock
    QString reason;      // the last answer the console sent with a change
    QString message;     // the last urgent message the console sent the customer
    bool waits = false;  // new while the demo runs: "대기" until the console takes it up
};

class TakeoutShop {
public:
    // The shop's clock is the machine's; tests give one of their own.
    explicit TakeoutShop(std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); });
    // The board's takeout list: the orders still open, counts, and the alert mark while one is new.
    QString takeout();
    // The order window's load of one order; "" when there is no such order.
    QString detail(int num);
    // A state change from the order window; false for an unknown order or state value.
    bool change(int num, const QString& YNt, const QString& reason);
    // An edit of the order window (message, payment, place, pickup time); false for an unknown
    // order or a value the edit refuses.
    bool edit(int num, const std::function<bool(DemoOrder&)>& apply);
    // Takes back the last state change; false when there is none left.
    bool undo();
    // The member (number, customer's name) of every order placed from a phone number, compared by
    // its digits alone; orders without a member number are left out.
    std::vector<std::pair<QString, QString>> membersByPhone(const QString& digits);
    // The member of every order that has one, once each: number, customer's name, phone digits.
    struct OrderMember {
        QString nums, name, digits;
    };
    std::vector<OrderMember> members();

private:
    // The order's state word now.
    QString stateOf(const DemoOrder& o, const QDateTime& now) const;
    DemoOrder* find(int num);
    void advance(const QDateTime& now);
    void add(const QDateTime& placed, bool waits);

    std::function<QDateTime()> m_now;
    std::mutex m_mutex;
    std::mt19937 m_rng{20261210};
    std::vector<DemoOrder> m_orders;
    Arrivals m_arrivals;
    int m_next = 1001;
    int m_completed = 12;
    struct Change {
        int num;
        QString state, reason;   // as they were before the change
    };
    std::vector<Change> m_changes;
};

// The one takeout shop of the demo server.
TakeoutShop& DemoTakeoutShop();

} // namespace demo
