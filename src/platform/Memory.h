#pragma once
// Memory the heap holds after a large list went away.
#include <cstdint>

namespace platform {

// Hands the heap's free pages back to the system: the allocator keeps them otherwise, and the
// console's resident size stays that of its longest list. Costs tens of milliseconds on a large
// heap, so callers ask for it only after a big shrink (see ShrinkWatch).
void GiveBackFreedMemory();

// Tells when a size (the rows the lists hold) has fallen by at least `by` below the most it
// reached since it last told.
class ShrinkWatch {
public:
    explicit ShrinkWatch(std::int64_t by) : m_by(by) {}
    bool shrank(std::int64_t now)
    {
        if (now > m_most) m_most = now;
        if (m_most - now < m_by) return false;
        m_most = now;
        return true;
    }

private:
    std::int64_t m_by;
    std::int64_t m_most = 0;
};

} // namespace platform
