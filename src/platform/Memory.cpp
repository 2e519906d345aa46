#include "platform/Memory.h"
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

bool GiveBackFreedMemory(std::size_t thresholdBytes)
{
#if defined(__GLIBC__)
    // Trimmed pages stay free chunks for the allocator, so the free total does not drop after a
    // trim: what counts is how far it rose above the least seen since the last one. Trimming again
    // and again would only have the next rebuild fault the same pages back in.
    static std::size_t least = std::numeric_limits<std::size_t>::max();
    const std::size_t freeNow = mallinfo2().fordblks;
    if (freeNow < least) least = freeNow;
    if (freeNow - least <= thresholdBytes) return false;
    malloc_trim(0);
    least = freeNow;
    return true;
#else
    (void)thresholdBytes;
    return false;
#endif
}

} // namespace platform
