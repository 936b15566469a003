#include "files/crlf_text.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
constexpr std::size_t kBlock = 64;

// One bit for each of the 16 bytes at `at`, set where the byte is `byte`.
inline std::uint64_t BytesIn16(const char* at, char byte) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
}

// The same for the 64 bytes at `at`.
inline std::uint64_t BytesIn64(const char* at, char byte) {
    return BytesIn16(at, byte) | BytesIn16(at + 16, byte) << 16 | BytesIn16(at + 32, byte) << 32 |
           BytesIn16(at + 48, byte) << 48;
}
#endif

}  // namespace

bool EveryLineEndsWithCrLf(std::string_view text) {
    // The last line ends with a break; each byte is an LF exactly when the byte before it is a CR.
    if (!text.empty() && text.back() != '\n') return false;
    std::size_t at = 0;
    bool afterCr = false;
#if defined(__SSE2__)
    // A block at a time: its LFs must be its CRs moved one byte on, with the last block's final CR in front.
    std::uint64_t crBefore = 0;
    for (; at + kBlock <= text.size(); at += kBlock) {
        const std::uint64_t crs = BytesIn64(text.data() + at, '\r');
        if (BytesIn64(text.data() + at, '\n') != (crs << 1 | crBefore)) return false;
        crBefore = crs >> 63;
    }
    afterCr = crBefore != 0;
#endif
    for (; at < text.size(); ++at) {
        if ((text[at] == '\n') != afterCr) return false;
        afterCr = text[at] == '\r';
    }
    return true;
}
