#include "DemoShop.h"
#include <cstdio>
#include <mutex>

namespace demo {
namespace {

using fakeshop::Reply;
using fakeshop::Request;

bool signedIn(const Request& r) { return r.form.value("ID") == kShopID && r.form.value("PassWord") == kPassword; }

// One line per request on the error stream, without the password.
void note(const Request& r, const char* outcome)
{
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    std::fprintf(stderr, "%s %s ID=%s -> %s\n", r.method.toUtf8().constData(), r.path.toUtf8().constData(),
                 r.form.value("ID").toUtf8().constData(), outcome);
    std::fflush(stderr);
}

// A route that answers the signed-in shop with the text and anyone else with a refusal.
void answer(fakeshop::FakeShopServer& server, const QString& path, const QString& text)
{
    server.handle(path, [text](const Request& r) {
        if (!signedIn(r)) {
            note(r, "refused");
            return Reply(QStringLiteral("로그인 실패"));
        }
        note(r, "ok");
        return Reply(text);
    });
}

} // namespace

void InstallDemoShop(fakeshop::FakeShopServer& server)
{
    server.handle(QStringLiteral("/program/logins.php"), [](const Request& r) {
        const bool ok = signedIn(r);
        note(r, ok ? "login ok" : "login refused");
        return Reply(ok ? QStringLiteral("로그인 성공") : QStringLiteral("로그인 실패"));
    });

    // The shop's switches and preparation times.
    answer(server, QStringLiteral("/Admin/functioncheck.php"),
           QStringLiteral("takeoutYN[Y]takeoutYN TOTime[15]TOTime WaitYN[Y]WaitYN WaitYN2[Y]WaitYN2 WaitMinute[5]WaitMinute"));

    // The four order lists, empty for now.
    answer(server, QStringLiteral("/vbPHP/toorderloadtavrel.php"),
           QStringLiteral("allcount[0]allcount scount[0]scount ycount[0]ycount pcount[0]pcount sbcount[0]sbcount "
                          "fcount[0]fcount"));
    answer(server, QStringLiteral("/vbPHP/waitorderloadtavrel.php"),
           QStringLiteral("allcount[0]allcount scount[0]scount acount[0]acount hcount[0]hcount fcount[0]fcount"));
    answer(server, QStringLiteral("/vbPHP/deliveryorderloadtavrel.php"),
           QStringLiteral("DeliveryYN[Y]DeliveryYN allcount[0]allcount scount[0]scount ycount[0]ycount ncounts[0]ncounts "
                          "startcount[0]startcount finishcount[0]finishcount"));
    answer(server, QStringLiteral("/vbPHP/zzimorderload.php"), QStringLiteral("목록없음"));

    server.fallback([](const Request& r) {
        note(r, "unknown path");
        return Reply(404, QString());
    });
}

} // namespace demo
