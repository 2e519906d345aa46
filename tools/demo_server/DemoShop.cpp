#include "DemoShop.h"
#include <cstdio>
#include <mutex>

namespace demo {

using fakeshop::Reply;
using fakeshop::Request;

bool SignedIn(const Request& r) { return r.form.value("ID") == kShopID && r.form.value("PassWord") == kPassword; }

void Note(const Request& r, const char* outcome)
{
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    std::fprintf(stderr, "%s %s ID=%s -> %s\n", r.method.toUtf8().constData(), r.path.toUtf8().constData(),
                 r.form.value("ID").toUtf8().constData(), outcome);
    std::fflush(stderr);
}

void Answer(fakeshop::FakeShopServer& server, const QString& path, const QString& text)
{
    server.handle(path, [text](const Request& r) {
        if (!SignedIn(r)) {
            Note(r, "refused");
            return Reply(QStringLiteral("로그인 실패"));
        }
        Note(r, "ok");
        return Reply(text);
    });
}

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

    server.fallback([](const Request& r) {
        Note(r, "unknown path");
        return Reply(404, QString());
    });
}

} // namespace demo
