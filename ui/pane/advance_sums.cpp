#include "ui/pane/advance_sums.h"

#include <utility>

namespace {

constexpr std::int32_t kUnknown = AdvanceSums::kShaped + 1;
constexpr std::size_t kPairs = (AdvanceSums::kNoPrevious + 1) * 256;

}  // namespace

AdvanceSums::AdvanceSums(Measure measure, std::int32_t tabStop)
    : measure_(std::move(measure)), tabStop_(tabStop), steps_(kPairs, kUnknown) {}

std::int32_t AdvanceSums::Step(int previous, unsigned char byte) {
    std::int32_t& step = steps_[static_cast<std::size_t>(previous) * 256 + byte];
    if (step != kUnknown) return step;
    step = measure_(previous, byte);
    if (previous == kNoPrevious || step == kShaped) return step;
    const std::int32_t alone = Step(kNoPrevious, static_cast<unsigned char>(previous));
    step = alone == kShaped ? kShaped : step - alone;
    return step;
}

std::optional<std::int64_t> AdvanceSums::Width(std::string_view run) {
    std::int64_t x = 0;
    int previous = kNoPrevious;
    const std::int32_t* steps = steps_.data();
    for (const char c : run) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\t') {
            x = TabEnd(x, tabStop_);
            previous = kNoPrevious;
            continue;
        }
        std::int32_t step = steps[previous * 256 + byte];
        if (step <= kUnknown) step = Step(previous, byte);
        if (step == kShaped) return std::nullopt;
        x += step;
        previous = byte;
    }
    return x;
}

std::int64_t TabEnd(std::int64_t x, std::int32_t tabStop) {
    const std::int64_t stops = ((x << 6) + (tabStop >> 1)) / tabStop;
    return ((stops >> 6) + 1) * tabStop;
}
