/*
 * Searches UTF-16 text in blocks of 1, 8 or 16 characters. TextScanImpl.inc is included once per
 * namespace, each time after a Vec offering the same operations, so one source serves every block
 * width. The public functions settle bounds and trivial cases first, then SCAN hands the call to
 * the version that fits the processor.
 */
#include "core/TextScan.h"
#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace textscan {
namespace {

#if !defined(__SSE2__)
// One character at a time: where there is no vector unit.
namespace plain {
// A match yields 3u, two set bits, because the byte masks of the wider versions also carry two
// bits per character.
struct Vec {
    using T = unsigned;
    static constexpr qsizetype N = 1;
    static T all(char16_t c) { return c; }
    static T load(const char16_t* p) { return *p; }
    static T eq(T a, T b) { return a == b ? 3u : 0u; }
    static T either(T a, T b) { return a | b; }
    static T both(T a, T b) { return a & b; }
    static unsigned bits(T v) { return v; }
};
#include "core/TextScanImpl.inc"
} // namespace plain
#endif

#if defined(__SSE2__)
namespace sse2 {
struct Vec {
    using T = __m128i;
    static constexpr qsizetype N = 8;
    static T all(char16_t c) { return _mm_set1_epi16(short(c)); }
    // The unaligned load accepts any character address, but it reads 16 bytes, so eight characters
    // must be readable from p.
    static T load(const char16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static T eq(T a, T b) { return _mm_cmpeq_epi16(a, b); }
    static T either(T a, T b) { return _mm_or_si128(a, b); }
    static T both(T a, T b) { return _mm_and_si128(a, b); }
    // One bit per byte: a match in character 3 sets bits 6 and 7, so a bit's index halved is the
    // character's offset.
    static unsigned bits(T v) { return unsigned(_mm_movemask_epi8(v)); }
};
#include "core/TextScanImpl.inc"
} // namespace sse2

// Built for AVX2 whatever the build's own target; used only where the processor has it.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
struct Vec {
    using T = __m256i;
    static constexpr qsizetype N = 16;
    static T all(char16_t c) { return _mm256_set1_epi16(short(c)); }
    static T load(const char16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static T eq(T a, T b) { return _mm256_cmpeq_epi16(a, b); }
    static T either(T a, T b) { return _mm256_or_si256(a, b); }
    static T both(T a, T b) { return _mm256_and_si256(a, b); }
    // A match in character 15 sets bit 31, the sign bit of the int returned, hence the conversion
    // to unsigned.
    static unsigned bits(T v) { return unsigned(_mm256_movemask_epi8(v)); }
};
#include "core/TextScanImpl.inc"
} // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The comma operator fills the processor data before it is queried. Until this initialiser has run
// the value is false, which selects the SSE2 scans.
const bool kAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
#endif

// The same call in the scans of this processor.
#if defined(__SSE2__)
#define SCAN(call) (kAvx2 ? avx2::call : sse2::call)
#else
#define SCAN(call) plain::call
#endif

} // namespace

qsizetype NextOf(QStringView text, qsizetype from, QStringView chars)
{
    const qsizetype n = text.size();
    if (from < 0) from = 0;
    if (from >= n || chars.isEmpty()) return n;
    // Characters of `chars` after the eighth are ignored.
    return SCAN(nextOf(text.utf16(), from, n, chars.utf16(), std::min<qsizetype>(chars.size(), 8)));
}

void Positions(QStringView text, char16_t a, char16_t b, std::vector<qsizetype>& as, std::vector<qsizetype>& bs)
{
    SCAN(positions(text.utf16(), text.size(), a, b, as, bs));
}

qsizetype NextOfPair(QStringView text, qsizetype from, QStringView firsts, QStringView seconds)
{
    const qsizetype n = text.size();
    if (from < 0) from = 0;
    const qsizetype k = std::min<qsizetype>(std::min(firsts.size(), seconds.size()), 4);
    // A pair needs two characters, so the last possible start is n - 2: in a text of 5, a search
    // from 4 returns 5 at once.
    if (from >= n - 1 || k == 0) return n;
    return SCAN(nextOfPair(text.utf16(), from, n, firsts.utf16(), seconds.utf16(), k));
}

qsizetype Find(QStringView text, QStringView what, qsizetype from)
{
    const qsizetype n = text.size(), m = what.size();
    // What the plain search does as well as this one: short needles and the odd starting points.
    if (m < 3 || from < 0) return text.indexOf(what, from);
    // The last possible start is n - m, 6 for a needle of 4 in a text of 10. A needle longer than
    // the text makes n - m negative and ends here too.
    if (from > n - m) return -1;
    return SCAN(find(text.utf16(), from, n, what));
}

Found FindEither(QStringView text, QStringView a, QStringView b, qsizetype from)
{
    if (a.size() < 3 || b.size() < 3 || from < 0) {
        // b counts only where it starts before a; the search for it stops there.
        const qsizetype n = text.size();
        const qsizetype x = text.indexOf(a, from);
        // With a found at 10 and b four characters long, only the first 13 characters are
        // searched, so b can start at 9 at the latest.
        const qsizetype y = text.left(x < 0 ? n : std::min(n, x + b.size() - 1)).indexOf(b, from);
        if (y >= 0 && (x < 0 || y < x)) return {y, 1};
        if (x >= 0) return {x, 0};
        return {};
    }
    if (from >= text.size()) return {};
    return SCAN(findEither(text.utf16(), from, text.size(), a, b));
}

} // namespace textscan
