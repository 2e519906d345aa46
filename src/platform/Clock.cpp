/*
 * Supplies wall-clock time, a monotonic tick and a wait that keeps events running. Now and
 * NowSecond consult the same hook, so they agree under a fixed clock. Tick adds a shared offset to
 * the steady clock, while Delay measures real time and ignores both.
 */
#include "platform/Clock.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>

namespace platform {
namespace {
std::function<QDateTime()>& nowHook() { static std::function<QDateTime()> f; return f; }
// Tests move it from the fake server's thread while the window's thread reads it.
std::atomic<std::int64_t>& tickOffset() { static std::atomic<std::int64_t> o{0}; return o; }
}

QDateTime Now()
{
    if (nowHook()) return nowHook()();
    return QDateTime::currentDateTime();
}

void SetNowForTest(std::function<QDateTime()> now) { nowHook() = std::move(now); }

qint64 NowSecond()
{
    if (nowHook()) return nowHook()().toSecsSinceEpoch();
    return QDateTime::currentSecsSinceEpoch();
}

std::int64_t Tick()
{
    using namespace std::chrono;
    // Relaxed order is enough: the offset guards no other data.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + tickOffset().load(std::memory_order_relaxed);
}

void AdvanceTickForTest(std::int64_t ms) { tickOffset().fetch_add(ms, std::memory_order_relaxed); }

void Delay(double ms)
{
    QElapsedTimer t;
    t.start();
    do {
        // Handlers run here can re-enter the caller before Delay returns.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (t.elapsed() >= ms) break;
        QThread::usleep(500);
    } while (t.elapsed() < ms);
}

} // namespace platform
