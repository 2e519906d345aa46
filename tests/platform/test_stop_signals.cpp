// The stop signals (TERM, INT, HUP) taken into the program: a stop reaches the event loop once and
// leaves it quiet afterwards, however long the end it begins waits; a later stop while a request
// waits reaches the step that ends the program at once, even while the windows' thread is held
// inside a blocking request; the handler leaves errno as it found it.
#include "platform/Http.h"
#include "platform/StopSignals.h"
#include "support/FakeShopServer.h"
#include "support/TestEnv.h"
#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// What the steps saw. The handler stays installed after the test, so it writes here, never into
// the test's own variables.
std::atomic<int> g_stops{0};
std::atomic<int> g_stopsAgain{0};
std::atomic<int> g_lastAgain{0};
std::atomic<std::function<void()>*> g_onStopAgain{nullptr};   // set only while its owner lives

} // namespace

TEST(StopSignals, AStopReachesTheLoopOnceAndALaterOneWhileARequestWaitsEndsAtOnce)
{
    fakeshop::FakeShopServer server;
    server.reply("/hang.php", fakeshop::Reply::Hang());
    platform::HandleStopSignals([] { ++g_stops; }, [](int signo) {
        g_lastAgain = signo;
        ++g_stopsAgain;
        if (std::function<void()>* f = g_onStopAgain.load()) (*f)();
    });

    // The first stop runs its step once, and the loop then waits quietly: a pipe left unread
    // would wake it on every pass.
    ::raise(SIGTERM);
    for (int pass = 0; pass < 50; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(g_stops, 1);
    EXPECT_EQ(g_stopsAgain, 0);

    // A second stop while a request that lets window events run waits: the step that ends at once.
    {
        platform::HttpPost waiting(server.url("/hang.php"), "ID=shop", platform::CurrentHttpLimits(),
                                   platform::HttpPost::Mode::Pumping);
        ASSERT_TRUE(testenv::WaitUntil([&] {
            waiting.step(0);
            return server.count("/hang.php") == 1;
        }));
        ::raise(SIGINT);
        ASSERT_TRUE(testenv::WaitUntil([] { return g_stopsAgain == 1; }));
        EXPECT_EQ(g_lastAgain, SIGINT);
    }

    // A third while the windows' thread is held inside a blocking request: the reply it waits for
    // comes only once the step has run, from another thread.
    {
        auto ran = std::make_shared<std::promise<void>>();
        std::shared_future<void> stepRan = ran->get_future().share();
        std::function<void()> release = [ran] { ran->set_value(); };
        g_onStopAgain = &release;
        server.handle("/held.php", [stepRan](const fakeshop::Request&) {
            // The request has arrived and holds the windows' thread: the stop comes now, and the
            // reply only once its step has run (bounded, so a step that never runs cannot hang it).
            ::kill(::getpid(), SIGHUP);
            return stepRan.wait_for(std::chrono::seconds(60)) == std::future_status::ready ? fakeshop::Reply("ok")
                                                                                            : fakeshop::Reply::Close();
        });
        platform::HttpLimits limits;
        limits.receiveMs = 90000;
        const platform::HttpResult r = platform::PostBlocking(server.url("/held.php"), "ID=shop", limits);
        g_onStopAgain = nullptr;
        EXPECT_TRUE(r.completed);
        EXPECT_EQ(QString::fromUtf8(r.body), QString("ok"));
        EXPECT_EQ(g_stopsAgain, 2);
        EXPECT_EQ(g_lastAgain, SIGHUP);
    }
    EXPECT_TRUE(testenv::WaitUntil([] { return g_stops >= 2; }));

    // Stops that come while nothing reads them fill the pipe, and the handler's write then
    // fails: errno is still what the interrupted code had set.
    const int before = g_stops;
    for (int i = 0; i < 70000; ++i) ::raise(SIGTERM);
    errno = EDOM;
    ::raise(SIGTERM);
    EXPECT_EQ(errno, EDOM);
    // All of them reach the loop in one step.
    for (int pass = 0; pass < 50; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(g_stops, before + 1);
}
