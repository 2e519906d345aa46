#include "DemoArrivals.h"

namespace demo {

std::optional<QDateTime> Arrivals::due(const QDateTime& now, int waiting)
{
    const qint64 behind = m_last.secsTo(now);
    if (behind < 0) {
        m_last = now;
        return std::nullopt;
    }
    if (behind < m_interval) return std::nullopt;
    // Asked within the next interval (the console polls far more often): the arrival keeps its place
    // in the rhythm. Later than that, the time between was not watched: the arrival is now.
    m_last = behind < 2 * qint64(m_interval) ? m_last.addSecs(m_interval) : now;
    if (waiting >= m_most) return std::nullopt;
    return m_last;
}

} // namespace demo
