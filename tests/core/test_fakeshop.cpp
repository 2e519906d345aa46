// The fake shop server itself: how it reads bodies and picks replies. Other tests lean on both.
#include "core/Http.h"
#include "platform/Http.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <atomic>
#include <thread>

using fakeshop::DecodeForm;
using fakeshop::FakeShopServer;
using fakeshop::Reply;
using fakeshop::Request;

// GoogleTest does not allow TEST and TEST_F under one suite name, so the decoding test, which
// needs no fixture, has a suite of its own.
class FakeShop : public testenv::ProgramTest {};

TEST(FakeShopServer, DecodesBodiesAsPhpDoes)
{
    using Fields = std::vector<std::pair<QString, QString>>;
    // A field is split at its first equals sign, so "a=1=2" keeps "1=2". A plus is a blank while
    // %2B is a real plus, and broken escapes stay as they are. Empty pieces and fields without a
    // name are dropped. Escapes are decoded to bytes before the UTF-8 is read: six of them make
    // two syllables.
    const std::pair<QByteArray, Fields> cases[] = {
        {"ID=a&PassWord=b", {{"ID", "a"}, {"PassWord", "b"}}},
        {"a=1=2&b", {{"a", "1=2"}, {"b", ""}}},
        {"memo=x+y%2By%26z%25", {{"memo", "x y+y&z%"}}},
        {"k=%ED%95%9C%EA%B8%80&raw=한글", {{"k", "한글"}, {"raw", "한글"}}},
        {"bad=%zz%4&&=v&x=", {{"bad", "%zz%4"}, {"x", ""}}},
        {"", {}},
    };
    for (const auto& [body, fields] : cases) EXPECT_EQ(DecodeForm(body), fields) << body.toStdString();
}

TEST_F(FakeShop, QueuedRepliesComeFirstThenTheHandlerOrStandingReply)
{
    FakeShopServer server;
    server.reply("/a.php", "standing");
    // These two replies are used up by the first two requests; the third falls back to the
    // standing one.
    server.queue("/a.php", {"first", Reply(500, "second")});
    server.handle("/b.php", [](const Request& r) { return Reply("ID=" + r.form["ID"]); });
    // An exception in a handler becomes the text of the reply and does not end the server.
    server.handle("/c.php", [](const Request&) -> Reply { throw std::runtime_error("boom"); });
    const QString body = RequestEnvelope("가게", "pw");
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/a.php"), body), "first");
    const lib_misc::Exchange second = lib_misc::ExchangeWinHttp(server.url("/a.php"), body);
    EXPECT_EQ(second.received, "second");
    EXPECT_EQ(second.status, 500);
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/a.php"), body), "standing");
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/b.php"), body), "ID=가게");
    EXPECT_EQ(lib_misc::ExchangeWinHttp(server.url("/c.php"), body).received, "handler failed: boom");
    // A path with no reply set gives an empty body, until the fallback below takes such paths
    // over.
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/nowhere.php"), body), "");
    server.fallback([](const Request& r) { return Reply("fallback " + r.path); });
    EXPECT_EQ(lib_misc::GetWinHttp(server.url("/nowhere.php"), body), "fallback /nowhere.php");

    EXPECT_EQ(server.count("/a.php"), 3);
    // Three for /a.php, one each for /b.php and /c.php, and two for /nowhere.php: requests without
    // a set reply are recorded too.
    EXPECT_EQ(server.requests().size(), 7u);
    EXPECT_EQ(server.requests("/nowhere.php").size(), 2u);
    EXPECT_EQ(server.last("/b.php").form["PassWord"], "pw");
    EXPECT_FALSE(server.last("/never.php").valid());
    server.clearRequests();
    EXPECT_EQ(server.count("/a.php"), 0);
}

TEST_F(FakeShop, StopReleasesHangingRepliesAtOnce)
{
    auto server = std::make_unique<FakeShopServer>();
    server->reply("/hang.php", Reply::Hang());
    std::atomic<bool> returned{false};
    std::thread client([&] {
        // A plain blocking POST from another thread, so this one can stop the server.
        lib_misc::GetWinHttp(server->url("/hang.php"), "ID=a");
        returned = true;
    });
    while (server->count("/hang.php") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above has seen the request arrive, so the client is really being held when the time
    // starts.
    const auto t0 = std::chrono::steady_clock::now();
    server->stop();
    // Held, the reply would end only by the client's own receive limit.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(platform::HttpLimits().receiveMs));
    // The thread must be joined before it goes out of scope: destroying a joinable std::thread
    // ends the program, and the thread still uses server and returned.
    client.join();
    EXPECT_TRUE(returned);
}
