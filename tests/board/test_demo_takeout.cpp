// The demo shop's takeout orders on its own clock: an order that comes in while the demo runs waits
// for the staff, the orders the shop starts with move on by themselves.
#include "DemoTakeout.h"
#include "DemoTakeoutList.h"
#include <gtest/gtest.h>
#include <map>

using demotest::Listed;

namespace {

bool Rings(const QString& list) { return list.contains(QStringLiteral("[알림해라]")); }

} // namespace

TEST(DemoTakeout, ANewOrderWaitsUntilTheStaffAcceptOrRejectIt)
{
    const QDateTime start(QDate(2026, 12, 14), QTime(12, 0));
    QDateTime now = start;
    demo::TakeoutShop shop([&] { return now; });

    // At the start: the order that has just come in waits and rings; the others show every state.
    std::map<int, QString> listed = Listed(shop.takeout());
    ASSERT_EQ(listed.count(1009), 1u);
    EXPECT_EQ(listed[1009], "S");
    EXPECT_EQ(listed[1001], "B") << "placed 13 minutes ago, ready for pickup";
    EXPECT_EQ(listed[1003], "P") << "placed 9 minutes ago, preparing";
    EXPECT_EQ(listed[1008], "Y") << "placed a minute ago, accepted by the clock";
    EXPECT_EQ(listed[1010], "Y") << "the walk-in order";

    // Ten and a half minutes on, polled as the board polls: an order came in every 40 seconds until
    // five waited, then none; the first orders of the start moved on and were completed. Nothing
    // rings once no order is in its first seconds.
    QString list;
    for (int s = 15; s <= 630; s += 15) {
        now = start.addSecs(s);
        list = shop.takeout();
    }
    listed = Listed(list);
    for (int num = 1011; num <= 1014; ++num) {
        ASSERT_EQ(listed.count(num), 1u) << num;
        EXPECT_EQ(listed[num], "S") << num;
    }
    EXPECT_EQ(listed.count(1015), 0u);
    EXPECT_EQ(listed[1009], "S");
    EXPECT_EQ(listed.count(1001), 0u) << "completed by the clock";
    EXPECT_EQ(listed[1008], "B");
    EXPECT_TRUE(list.contains("scount[5]scount"));
    EXPECT_FALSE(Rings(list));

    // The staff accept one and reject another: each keeps what they chose; the next order comes in
    // and rings; the rest still wait, hours later too.
    ASSERT_TRUE(shop.change(1009, "Y", ""));
    ASSERT_TRUE(shop.change(1011, "N", "재료 소진"));
    EXPECT_TRUE(shop.detail(1009).contains("YN[접수]YN"));
    now = start.addSecs(640);
    list = shop.takeout();
    EXPECT_TRUE(Rings(list)) << "the order that just came in";
    EXPECT_EQ(Listed(list)[1015], "S");
    now = start.addSecs(2 * 3600);
    listed = Listed(shop.takeout());
    EXPECT_EQ(listed[1009], "Y");
    EXPECT_EQ(listed.count(1011), 0u) << "rejected: no longer open";
    EXPECT_EQ(listed[1012], "S");
    EXPECT_TRUE(shop.detail(1012).contains("YN[대기]YN"));

    // Taking the acceptance back makes the order wait again.
    ASSERT_TRUE(shop.undo());   // the rejection
    ASSERT_TRUE(shop.undo());   // the acceptance
    EXPECT_EQ(Listed(shop.takeout())[1009], "S");
}
