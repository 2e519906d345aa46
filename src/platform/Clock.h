#pragma once
#include <QDateTime>
#include <cstdint>
#include <functional>

namespace platform {

// Local wall-clock time; tests may fix it.
QDateTime Now();
void SetNowForTest(std::function<QDateTime()> now);   // empty function restores the real clock
// The second of Now() (seconds since 1970, UTC), without the time-zone lookup a local time costs
// (the C library reads the zone file's state on every local conversion): for a clock that asks
// often whether the second changed.
qint64 NowSecond();

// Monotonic milliseconds, 64-bit, never wrapping. Tests may shift it forward.
std::int64_t Tick();
void AdvanceTickForTest(std::int64_t ms);

// Lets pending window events (and timers) run until ms milliseconds of real time have passed.
// Delay(0) looks once at the clock and processes pending events once.
void Delay(double ms);

} // namespace platform
