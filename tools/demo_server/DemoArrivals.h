#pragma once
// When the demo shop's new orders and parties come in: one per interval while fewer than the most
// the shop lets wait for the staff. Nothing is made up for time that passed unseen: a clock that
// jumps ahead (a machine woken from sleep, a clock set a day on) brings at most one arrival, now,
// and a clock set back starts the count again from there.
#include <QDateTime>
#include <optional>

namespace demo {

class Arrivals {
public:
    // The first arrival is due one interval after `last`.
    Arrivals(int intervalSeconds, int mostWaiting, const QDateTime& last)
        : m_interval(intervalSeconds), m_most(mostWaiting), m_last(last)
    {
    }
    // The time of the arrival due at `now` with `waiting` waiting already, if one is; at most one
    // per call. A slot that comes while the most are waiting passes unused: none queues up behind
    // it, so when staff take one up, the next comes at the next slot.
    std::optional<QDateTime> due(const QDateTime& now, int waiting);

private:
    int m_interval, m_most;
    QDateTime m_last;
};

} // namespace demo
