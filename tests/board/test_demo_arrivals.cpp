// When the demo shop's new takeout orders and waiting parties come in: orders one every 40 seconds
// while fewer than five wait for the staff, parties one every three minutes while fewer than 14
// wait, never a pile of them after the clock jumps, and only what has come in rings.
#include "DemoLists.h"
#include "DemoTakeout.h"
#include "DemoTakeoutList.h"
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

using demotest::Listed;

namespace {

int Waiting(const QString& list)
{
    int n = 0;
    for (const auto& [num, yn] : Listed(list)) n += yn == QStringLiteral("S");
    return n;
}

// The highest order number the list holds: the shop numbers its orders in turn from 1001.
int Newest(const QString& list) { return Listed(list).empty() ? 0 : Listed(list).rbegin()->first; }

bool Rings(const QString& list) { return list.contains(QStringLiteral("[알림해라]")); }

// The parties waiting ("대기") by the waiting list's own count, and the newest party's number.
int WaitingParties(const QString& list)
{
    static const QRegularExpression count(QStringLiteral("scount\\[(\\d+)\\]scount"));
    const QRegularExpressionMatch m = count.match(list);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
int NewestParty(const QString& list) { return Listed(list).empty() ? 0 : Listed(list).rbegin()->first; }

const QDateTime kStart(QDate(2026, 12, 14), QTime(12, 0));
// The shop starts with orders 1001 to 1010; 1009 has just come in and waits.
constexpr int kLastOfTheStart = 1010;

} // namespace

TEST(DemoArrivals, OrdersStopWhileFiveWaitAndTheNextComesAtTheNextSlotOnceOneIsTakenUp)
{
    QDateTime now = kStart;
    demo::TakeoutShop shop([&] { return now; });
    ASSERT_EQ(Waiting(shop.takeout()), 1);

    // An hour of the board's polls: four orders came in, 40 seconds apart, then none while five
    // waited.
    QString list;
    int most = 0;
    for (int s = 15; s <= 3600; s += 15) {
        now = kStart.addSecs(s);
        list = shop.takeout();
        most = std::max(most, Waiting(list));
    }
    EXPECT_EQ(most, 5);
    EXPECT_EQ(Waiting(list), 5);
    EXPECT_TRUE(list.contains("scount[5]scount"));
    EXPECT_EQ(Newest(list), kLastOfTheStart + 4);
    EXPECT_FALSE(Rings(list));

    // The staff accept one: one order comes in within the next 40 seconds, rings, and then the
    // list is full again.
    ASSERT_TRUE(shop.change(1009, "Y", ""));
    EXPECT_EQ(Waiting(shop.takeout()), 4);
    bool rang = false;
    for (int s = 15; s <= 120; s += 15) {
        now = kStart.addSecs(3600 + s);
        list = shop.takeout();
        rang = rang || Rings(list);
        if (s == 45) {
            EXPECT_EQ(Waiting(list), 5);
            EXPECT_EQ(Newest(list), kLastOfTheStart + 5);
        }
    }
    EXPECT_TRUE(rang);
    EXPECT_EQ(Waiting(list), 5);
    EXPECT_EQ(Newest(list), kLastOfTheStart + 5);
}

// A clock that jumps (a machine woken from sleep, a faked clock, a clock set back) makes up for
// nothing: ahead, one order comes in at once and it is new; back, the next comes one interval
// later. From then on they come 40 seconds apart again.
TEST(DemoArrivals, AClockJumpBringsNoPileOfOrders)
{
    struct Case {
        const char* what;
        qint64 jump;       // seconds
        int atOnce;        // orders that come in at the jump
        int after80;       // orders that came in 80 seconds of polls later
    };
    const Case cases[] = {
        {"a day ahead", 86400, 1, 3},
        {"an hour ahead", 3600, 1, 3},
        {"two minutes ahead", 120, 1, 3},
        {"a day back", -86400, 0, 2},
        {"a minute back", -60, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDateTime now = kStart;
        demo::TakeoutShop shop([&] { return now; });
        ASSERT_EQ(Newest(shop.takeout()), kLastOfTheStart);

        const QDateTime jumped = kStart.addSecs(c.jump);
        now = jumped;
        QString list = shop.takeout();
        EXPECT_EQ(Newest(list), kLastOfTheStart + c.atOnce);
        if (c.atOnce) {
            // The order is placed now: it rings, and waits.
            EXPECT_TRUE(Rings(list));
            EXPECT_EQ(Listed(list)[kLastOfTheStart + 1], "S");
        }
        for (int s = 15; s <= 80; s += 15) {
            now = jumped.addSecs(s);
            list = shop.takeout();
        }
        now = jumped.addSecs(80);
        list = shop.takeout();
        EXPECT_EQ(Newest(list), kLastOfTheStart + c.after80);
    }
}

// A waiting list of its own, seeded at kStart: its first poll brings a party in at once (the
// seed's last arrival lies more than two intervals back).
class DemoParties : public testing::Test {
protected:
    DemoParties() { demo::SeedLists(lists, kStart); }
    QString at(const QDateTime& now) { return demo::WaitingListAt(lists, now); }
    demo::OtherLists lists;
};

TEST_F(DemoParties, PartiesStopWhile14WaitAndTheNextComesOnceOneIsTakenUp)
{
    QString list = at(kStart);
    const int first = WaitingParties(list);
    ASSERT_GT(first, 0);
    ASSERT_LT(first, 14);
    // Two hours of the board's polls: parties came in until 14 waited, then none.
    int most = 0;
    for (int s = 15; s <= 7200; s += 15) {
        list = at(kStart.addSecs(s));
        most = std::max(most, WaitingParties(list));
    }
    EXPECT_EQ(most, 14);
    EXPECT_EQ(WaitingParties(list), 14);
    const int newest = NewestParty(list);

    // The staff seat one: the next party comes within the next three minutes, and then no more.
    {
        const auto waiting = std::find_if(lists.waiting.begin(), lists.waiting.end(),
                                          [](const demo::WaitingEntry& e) { return e.state == "대기"; });
        ASSERT_NE(waiting, lists.waiting.end());
        waiting->state = QStringLiteral("안내");
    }
    EXPECT_EQ(WaitingParties(at(kStart.addSecs(7200))), 13);
    for (int s = 15; s <= 600; s += 15) list = at(kStart.addSecs(7200 + s));
    EXPECT_EQ(WaitingParties(list), 14);
    EXPECT_EQ(NewestParty(list), newest + 1);
}

// Only what has come in is new: an order or a party whose time lies after the clock's now (the
// demo's clock set back) does not ring.
TEST(DemoArrivals, OnlyOrdersAndPartiesThatCameInRing)
{
    struct Case {
        const char* what;
        qint64 jump;   // seconds from kStart, where the newest order and party are seconds old
        bool rings;
    };
    const Case cases[] = {
        {"ten seconds on", 10, true},
        {"two minutes back", -120, false},
        {"a day back", -86400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDateTime now = kStart;
        demo::TakeoutShop shop([&] { return now; });
        ASSERT_TRUE(Rings(shop.takeout()));
        demo::OtherLists lists;
        demo::SeedLists(lists, kStart);
        ASSERT_TRUE(Rings(demo::WaitingListAt(lists, kStart)));

        now = kStart.addSecs(c.jump);
        EXPECT_EQ(Rings(shop.takeout()), c.rings) << "takeout";
        EXPECT_EQ(Rings(demo::WaitingListAt(lists, now)), c.rings) << "waiting";
    }
}
