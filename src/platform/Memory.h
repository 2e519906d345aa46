#pragma once
// Memory the heap holds after a large list went away.
#include <cstddef>

namespace platform {

// Hands the heap's free pages back to the system when its free memory rose by more than
// thresholdBytes above the least it held since the last time (a list of thousands of orders was
// rebuilt short): the allocator keeps them otherwise, and the console's resident size stays that
// of its longest list. Trimming costs tens of milliseconds, so it happens only then. Returns true
// when it trimmed.
bool GiveBackFreedMemory(std::size_t thresholdBytes = std::size_t(32) * 1024 * 1024);

} // namespace platform
