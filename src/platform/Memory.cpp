#include "platform/Memory.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

bool GiveBackFreedMemory(std::size_t thresholdBytes)
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    if (info.fordblks <= thresholdBytes) return false;
    malloc_trim(0);
    return true;
#else
    (void)thresholdBytes;
    return false;
#endif
}

} // namespace platform
