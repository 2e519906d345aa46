// The demo shop's account check and its plain answers, apart from the shop itself so that tests can
// serve one part of the demo shop (its menu) on their own fake server.
#include "DemoShop.h"
#include <cstdio>
#include <mutex>

namespace demo {

using fakeshop::Reply;
using fakeshop::Request;

QString Field(const QString& name, const QString& value) { return name + QLatin1Char('[') + value + QLatin1Char(']') + name; }

bool SignedIn(const Request& r) { return r.form.value("ID") == kShopID && r.form.value("PassWord") == kPassword; }

void Note(const Request& r, const char* outcome)
{
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    std::fprintf(stderr, "%s %s ID=%s -> %s\n", r.method.toUtf8().constData(), r.path.toUtf8().constData(),
                 r.form.value("ID").toUtf8().constData(), outcome);
    std::fflush(stderr);
}

std::optional<Reply> Refusal(const Request& r)
{
    if (SignedIn(r)) return std::nullopt;
    Note(r, "refused");
    return Reply(QStringLiteral("로그인 실패"));
}

void Answer(fakeshop::FakeShopServer& server, const QString& path, const QString& text)
{
    server.handle(path, [text](const Request& r) {
        if (auto refused = Refusal(r)) return *refused;
        Note(r, "ok");
        return Reply(text);
    });
}

} // namespace demo
