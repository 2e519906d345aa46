#include "DemoShop.h"
#include "DemoMembers.h"
#include <cstdio>
#include <mutex>

namespace demo {

using fakeshop::Reply;
using fakeshop::Request;

void InstallDemoShop(fakeshop::FakeShopServer& server)
{
    server.handle(QStringLiteral("/program/logins.php"), [](const Request& r) {
        const bool ok = SignedIn(r);
        Note(r, ok ? "login ok" : "login refused");
        return Reply(ok ? QStringLiteral("로그인 성공") : QStringLiteral("로그인 실패"));
    });

    // The shop's switches and preparation times, ready and revert.
    InstallDemoActions(server);

    // The four order lists.
    InstallDemoOrders(server);
    InstallDemoLists(server);
    InstallDemoDelivery(server);
    InstallDemoWaiting(server);
    InstallDemoReservation(server);
    // The takeout order window: its load and its state changes (after the details, whose takeout
    // load it replaces).
    InstallDemoTakeout(server);
    InstallDemoTakeoutEdits(server);
    InstallDemoPhrases(server);
    // The menu catalogue of the menu picker.
    InstallDemoMenu(server);
    // The members: the points window's lookup, point-use code and settlement.
    InstallDemoMembers(server);
    InstallDemoMemberSearch(server);
    InstallDemoPointBuy(server);
    InstallDemoMemberAdd(server);

    server.fallback([](const Request& r) {
        Note(r, "unknown path");
        return Reply(404, QString());
    });
}

} // namespace demo
