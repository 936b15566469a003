#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 where the processor has it, chosen as the program runs. Not on Windows, where GCC does not align the
// stack for the 32-byte values it may keep there.
#if defined(__SSE2__) && defined(__GNUC__) && !defined(_WIN32)
#define PRISMVALE_LINE_STARTS_AVX2 1
#include <immintrin.h>
#endif

#include "lines/nul_byte.h"

// Finding where lines start while reading a text once: every byte is looked at in the same pass for a line
// break and for a NUL. The breaks are those ForEachLine (lines/line_breaks.h) passes over: a line starts at
// the first byte and after every CR or LF, but not between the CR and the LF of a CR LF, nor at the very end.
// So a lone CR and a lone LF each end a line, and LF CR ends a line and then an empty one.

namespace line_starts {

inline bool Stops(char byte) { return byte == '\n' || byte == '\r' || byte == '\0'; }

// Deals with the break or NUL at `at`: false for a NUL that ends the reading.
template <typename Start>
bool AtStop(std::string_view bytes, std::size_t at, NulByte nul, Start& start) {
    const char byte = bytes[at];
    if (byte == '\0') return nul == NulByte::IsData;
    const std::size_t next = at + 1;
    if (next == bytes.size()) return true;
    // The CR of a CR LF: the line starts after the LF, which comes next.
    if (byte == '\r' && bytes[next] == '\n') return true;
    start(next);
    return true;
}

#if defined(__SSE2__)
constexpr std::size_t kBlock = 64;

// The stops of a block from its LFs, CRs and NULs, one bit a byte: a CR whose LF follows it in the block is none,
// as that LF ends the line; a CR at the block's end is one, and AtStop looks at the byte after it. So a CR LF costs
// one stop.
inline std::uint64_t StopsOf(std::uint64_t lf, std::uint64_t cr, std::uint64_t nul) {
    return lf | nul | (cr & ~(lf >> 1));
}

// One bit for each of the 16 bytes of block, set where the byte is `byte`.
inline std::uint64_t Bits16(__m128i block, char byte) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(byte))));
}

// The stops of the 64 bytes at `at`: a block without a break or NUL, most of a long line, costs one test.
inline std::uint64_t StopsIn(const char* at) {
    std::uint64_t lf = 0, cr = 0, nul = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
        lf |= Bits16(block, '\n') << (16 * part);
        cr |= Bits16(block, '\r') << (16 * part);
        nul |= Bits16(block, '\0') << (16 * part);
    }
    return StopsOf(lf, cr, nul);
}

// The blocks, up to the last whole one, with the stops of each found by stopsIn; where it stopped, or npos for
// a NUL that ends the reading.
template <typename StopsInBlock, typename Start>
std::size_t ScanBlocks(std::string_view bytes, NulByte nul, Start& start, StopsInBlock stopsIn) {
    std::size_t at = 0;
    for (; at + kBlock <= bytes.size(); at += kBlock)
        for (std::uint64_t stops = stopsIn(bytes.data() + at); stops != 0; stops &= stops - 1)
            if (!AtStop(bytes, at + static_cast<std::size_t>(std::countr_zero(stops)), nul, start))
                return std::string_view::npos;
    return at;
}
#endif

#if defined(PRISMVALE_LINE_STARTS_AVX2)
// One bit for each of the 32 bytes of block, set where the byte is `byte`.
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t Bits32(__m256i block, char byte) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(block, _mm256_set1_epi8(byte))));
}

// StopsIn for AVX2, written out so that the 32-byte compares are made in line.
[[gnu::target("avx2"), gnu::always_inline]] inline std::uint64_t StopsIn64Avx2(const char* at) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
    return StopsOf(Bits32(low, '\n') | Bits32(high, '\n') << 32, Bits32(low, '\r') | Bits32(high, '\r') << 32,
                   Bits32(low, '\0') | Bits32(high, '\0') << 32);
}

// ScanBlocks for AVX2.
template <typename Start>
[[gnu::target("avx2")]] std::size_t ScanBlocksAvx2(std::string_view bytes, NulByte nul, Start& start) {
    std::size_t at = 0;
    for (; at + kBlock <= bytes.size(); at += kBlock)
        for (std::uint64_t stops = StopsIn64Avx2(bytes.data() + at); stops != 0; stops &= stops - 1)
            if (!AtStop(bytes, at + static_cast<std::size_t>(std::countr_zero(stops)), nul, start))
                return std::string_view::npos;
    return at;
}
#endif

}  // namespace line_starts

// Calls start(place) with the place of each line of bytes in order. With NulByte::IsNotText the reading
// stops at the first NUL and the result is false; otherwise a NUL is a byte like any other.
template <typename Start>
bool ForEachLineStart(std::string_view bytes, NulByte nul, Start start) {
    using namespace line_starts;
    if (bytes.empty()) return true;
    start(std::size_t{0});
    std::size_t at = 0;
#if defined(PRISMVALE_LINE_STARTS_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    at = avx2 ? ScanBlocksAvx2(bytes, nul, start) : ScanBlocks(bytes, nul, start, StopsIn);
#elif defined(__SSE2__)
    at = ScanBlocks(bytes, nul, start, StopsIn);
#endif
    if (at == std::string_view::npos) return false;
    for (; at < bytes.size(); ++at)
        if (Stops(bytes[at]) && !AtStop(bytes, at, nul, start)) return false;
    return true;
}
