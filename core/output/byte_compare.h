#pragma once

#include <QtAlgorithms>
#include <QtEndian>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// How many bytes from a on equal those from b, up to limit: sixteen at a time
// where the processor can. The two may overlap.
inline size_t CommonPrefixLength(const uchar *a, const uchar *b, size_t limit)
{
    size_t n = 0;
#ifdef __SSE2__
    for (; n + 16 <= limit; n += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + n));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + n));
        const unsigned equal = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
        if (equal != 0xFFFF)
            return n + size_t(qCountTrailingZeroBits(~equal));
    }
#endif
    for (; n + 8 <= limit; n += 8) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (const quint64 difference = x ^ y)
            return n + qCountTrailingZeroBits(qFromLittleEndian(difference)) / 8;
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}
