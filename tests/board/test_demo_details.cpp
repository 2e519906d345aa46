// The demo shop answers every detail window with the order whole: each order, waiting entry,
// delivery and reservation it starts with carries every field its window's load needs, so the
// README's run command shows every window filled, never waiting for the server.
#include "DemoLists.h"
#include "DemoShop.h"
#include "DemoTakeout.h"
#include "DemoTakeoutList.h"
#include "platform/Http.h"
#include "takeout_delivery/WholeOrder.h"
#include "takeout_delivery/frmDeliveryLoading.h"
#include "takeout_delivery/frmTOLoading.h"
#include "waiting_reservation/frmWaitEdit.h"
#include "waiting_reservation/frmWaitLoading.h"
#include "waiting_reservation/frmZZimLoading.h"
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

// Takes the numbers straight from the shop's own state, then asks for each one over HTTP and holds
// the reply against the field lists that the windows declare for their loads, so a field added to
// a window's list is checked here with no change to the test.
TEST(DemoDetails, EveryOrderOfTheDemoShopIsWholeInItsWindow)
{
    fakeshop::FakeShopServer server;
    demo::InstallDemoShop(server);
    struct Load {
        const char* window;
        QString path, numberParameter;
        std::vector<int> numbers;
        // One reply can feed several windows: each waiting entry's reply is checked against two
        // lists.
        std::vector<const detail::OrderFields*> fields;
    };
    std::vector<Load> loads = {
        {"takeout", "/Admin/TOstateload.php", "TONum", {}, {&takeout_detail::LoadFields}},
        {"delivery", "/Admin/deliveryorderload.php", "deliverynum", {}, {&delivery_detail::LoadFields}},
        {"waiting and its editor", "/Admin/WaittingLoad.php", "WaitNum", {},
         {&waiting_detail::LoadFields, &wait_edit::LoadFields}},
        {"reservation", "/Admin/zzimstateload.php", "zzimnum", {}, {&zzim_detail::LoadFields}},
    };
    // The indexes 0 to 3 follow the order of the rows above; a row moved without its index would
    // send numbers to another row's path.
    for (const auto& [number, state] : demotest::Listed(demo::DemoTakeoutShop().takeout())) loads[0].numbers.push_back(number);
    {
        // The block ends the lock before the first request goes out, so a reply that needs the
        // same mutex cannot hang on this thread.
        demo::OtherLists& lists = demo::DemoLists();
        std::lock_guard<std::mutex> lock(lists.mutex);
        for (const demo::Delivery& d : lists.deliveries) loads[1].numbers.push_back(d.num);
        for (const demo::WaitingEntry& e : lists.waiting) loads[2].numbers.push_back(e.num);
        for (const demo::Reservation& z : lists.reservations) loads[3].numbers.push_back(z.num);
    }
    for (const Load& l : loads) {
        SCOPED_TRACE(l.window);
        // Without this, an empty list would pass with nothing asked.
        EXPECT_FALSE(l.numbers.empty());
        for (int number : l.numbers) {
            SCOPED_TRACE(number);
            // The first arg call fills %1 to %3 together and the second fills %4, so takeout order
            // 1009 ends the body with "&TONum=1009".
            const QString body = QStringLiteral("ID=%1&PassWord=%2&%3=%4")
                                     .arg(demo::kShopID, demo::kPassword, l.numberParameter)
                                     .arg(number);
            const platform::HttpResult r =
                platform::PostBlocking(server.url(l.path), body.toUtf8(), platform::CurrentHttpLimits());
            // A failed request ends the whole test, while an incomplete reply below is only
            // recorded and the loop goes on to the next.
            ASSERT_TRUE(r.completed);
            ASSERT_EQ(r.status, 200);
            const QString reply = QString::fromUtf8(r.body);
            for (const detail::OrderFields* f : l.fields)
                EXPECT_TRUE(detail::WholeOrder(reply, *f).whole()) << detail::WholeOrder(reply, *f).text().toStdString();
        }
    }
}
