#pragma once

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The width of a run of 8-bit characters in one row, summed from what each character adds after the one
// before it instead of shaping the run: what a face's advance and its kerning with the character before give,
// measured once per pair. Widths are in 64ths of a pixel, the unit Qt's layout counts in, so a sum is exact and
// equals the layout's own width wherever the face places a character from its own advance and the one before.
// A tab widens to the next tab stop, counted from the run's start, as Qt's layout does it.
class AdvanceSums {
public:
    // The width of the byte laid out alone, or after previous (kNoPrevious: alone), in 64ths of a pixel; or
    // kShaped when only shaping a whole run tells what they add (a character whose width depends on more than
    // the one before it).
    using Measure = std::function<std::int32_t(int previous, unsigned char byte)>;
    static constexpr int kNoPrevious = 256;
    static constexpr std::int32_t kShaped = INT32_MIN;

    // Asks measure each pair the first time a run holds it. tabStop is the distance between tab stops, > 0.
    AdvanceSums(Measure measure, std::int32_t tabStop);

    // The run's width in 64ths of a pixel, trailing blanks included; none when the run needs shaping.
    std::optional<std::int64_t> Width(std::string_view run);

private:
    // What the byte adds after previous: the pair's width less the previous byte's own.
    std::int32_t Step(int previous, unsigned char byte);
    // Adds the byte after previous to x; false when the run needs shaping.
    bool Add(std::int64_t& x, int previous, unsigned char byte);

    Measure measure_;
    std::int32_t tabStop_;
    // What each byte adds at the run's start and after each byte, in 64ths of a pixel, or a mark below every
    // width.
    std::array<std::int32_t, 256> alone_;
    std::vector<std::int32_t> pairs_;
};

// Where a tab that starts at x ends, both in 64ths of a pixel: at the next tab stop, with x rounded to the
// nearest 64th of a stop first, as Qt's fixed-point division rounds it (so a tab within 1/128 of a stop goes
// on to the one after).
std::int64_t TabEnd(std::int64_t x, std::int32_t tabStop);
