#pragma once
// The demo shop behind the console's run command: a small shop with one account that answers the
// console's endpoints the way the shop's web server does. Endpoints join here as the console grows.
#include "support/FakeShopServer.h"
#include <QDateTime>
#include <QString>
#include <optional>

namespace demo {

// The demo shop's account, as the README gives it.
inline const QString kShopID = QStringLiteral("demo");
inline const QString kPassword = QStringLiteral("demo1234");

// Puts the demo shop's routes on the server.
void InstallDemoShop(fakeshop::FakeShopServer& server);
// The takeout order list: orders that arrive, ring and move on.
void InstallDemoOrders(fakeshop::FakeShopServer& server);
// The waiting, delivery and reservation lists, from the shared lists of DemoLists.h.
void InstallDemoLists(fakeshop::FakeShopServer& server);
// The takeout order window: one order's load and its state changes, which the list follows.
void InstallDemoTakeout(fakeshop::FakeShopServer& server);
// The takeout order window's edits: the customer message, payment method, place, pickup time.
void InstallDemoTakeoutEdits(fakeshop::FakeShopServer& server);
// The canned phrases of each channel, kept as the last save sent them.
void InstallDemoPhrases(fakeshop::FakeShopServer& server);
// The menu catalogue: categories, menu items with their option groups, and the picker's tiles.
void InstallDemoMenu(fakeshop::FakeShopServer& server);
// The delivery order window's load and state changes, on the shared lists.
void InstallDemoDelivery(fakeshop::FakeShopServer& server);
// The board's switches, preparation times, ready and revert; the switches' state is read by the
// order lists (a channel switched off lists nothing).
void InstallDemoActions(fakeshop::FakeShopServer& server);
// The shop's functions as the board last switched them.
struct Functions {
    bool takeout = true, wait = true, wait2 = true, delivery = true;
    int toTime = 15, waitMinute = 5;
};
Functions CurrentFunctions();
// The waiting entry window's load and state changes (DemoWaiting.cpp).
void InstallDemoWaiting(fakeshop::FakeShopServer& server);
// The reservation window: the load of one reservation and its state changes.
void InstallDemoReservation(fakeshop::FakeShopServer& server);


// A route that answers the signed-in shop with the text and anyone else with a refusal.
void Answer(fakeshop::FakeShopServer& server, const QString& path, const QString& text);

// One field of a reply as the shop's server writes it: name[value]name.
QString Field(const QString& name, const QString& value);

// Whether a request carries the demo account.
bool SignedIn(const fakeshop::Request& r);
// What a request without the demo account gets, the refusal, with its note; nothing for the
// signed-in shop.
std::optional<fakeshop::Reply> Refusal(const fakeshop::Request& r);
// One line per request on the error stream, without the password.
void Note(const fakeshop::Request& r, const char* outcome);

} // namespace demo
