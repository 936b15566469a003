#include "ui/pane/advance_sums.h"

#include <cstring>
#include <utility>

namespace {

// Marks in the tables of steps, below every width: not measured yet, and a tab.
constexpr std::int32_t kUnknown = AdvanceSums::kShaped + 1;
constexpr std::int32_t kTab = AdvanceSums::kShaped + 2;

// The index of a pair in the table: the two bytes as they lie in memory, read as one little-endian number.
constexpr std::size_t PairIndex(unsigned char previous, unsigned char byte) { return previous | byte << 8; }

}  // namespace

AdvanceSums::AdvanceSums(Measure measure, std::int32_t tabStop)
    : measure_(std::move(measure)), tabStop_(tabStop), pairs_(256 * 256, kUnknown) {
    alone_.fill(kUnknown);
    alone_['\t'] = kTab;
    for (int previous = 0; previous < 256; ++previous)
        pairs_[PairIndex(static_cast<unsigned char>(previous), '\t')] = kTab;
}

std::int32_t AdvanceSums::Step(int previous, unsigned char byte) {
    if (previous == kNoPrevious) {
        std::int32_t& step = alone_[byte];
        if (step == kUnknown) step = measure_(kNoPrevious, byte);
        return step;
    }
    std::int32_t& step = pairs_[PairIndex(static_cast<unsigned char>(previous), byte)];
    if (step != kUnknown) return step;
    // No pair spans a tab: the byte after one stands alone.
    if (previous == '\t') return step = Step(kNoPrevious, byte);
    const std::int32_t both = measure_(previous, byte);
    const std::int32_t first = Step(kNoPrevious, static_cast<unsigned char>(previous));
    step = both == kShaped || first == kShaped ? kShaped : both - first;
    return step;
}

bool AdvanceSums::Add(std::int64_t& x, int previous, unsigned char byte) {
    const std::int32_t step = Step(previous, byte);
    if (step == kShaped) return false;
    x = step == kTab ? TabEnd(x, tabStop_) : x + step;
    return true;
}

// Each step depends on two bytes alone, so the steps of a run are looked up four at a time, each pair read from
// memory as one number; a tab, a pair not measured yet or one that needs shaping is below zero and takes the
// careful way.
std::optional<std::int64_t> AdvanceSums::Width(std::string_view run) {
    if (run.empty()) return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(run.data());
    const std::size_t size = run.size();
    const std::int32_t* steps = pairs_.data();
    const auto at = [&](std::size_t i) {
        std::uint16_t pair;
        std::memcpy(&pair, bytes + i - 1, sizeof pair);
        if constexpr (std::endian::native == std::endian::big) pair = static_cast<std::uint16_t>(pair << 8 | pair >> 8);
        return steps[pair];
    };
    std::int64_t x = 0;
    if (!Add(x, kNoPrevious, bytes[0])) return std::nullopt;
    std::size_t i = 1;
    for (; i + 4 <= size; i += 4) {
        const std::int32_t a = at(i), b = at(i + 1), c = at(i + 2), d = at(i + 3);
        if ((a | b | c | d) >= 0) {
            x += std::int64_t{a} + b + c + d;
            continue;
        }
        for (std::size_t k = i; k < i + 4; ++k)
            if (!Add(x, bytes[k - 1], bytes[k])) return std::nullopt;
    }
    for (; i < size; ++i)
        if (!Add(x, bytes[i - 1], bytes[i])) return std::nullopt;
    return x;
}

std::int64_t TabEnd(std::int64_t x, std::int32_t tabStop) {
    const std::int64_t stops = ((x << 6) + (tabStop >> 1)) / tabStop;
    return ((stops >> 6) + 1) * tabStop;
}
