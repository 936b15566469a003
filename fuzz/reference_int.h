#pragma once

// Reference integer parsing for the fuzz targets, written from the rules alone and apart from the
// program's own parser: leading spaces; a signed decimal in 32-bit range; or, unsigned, "$", "x",
// "X", "0x" or "0X" and at most 8 significant hex digits taken as 32-bit two's complement;
// nothing after the digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

namespace detail {

inline bool AllOf(std::string_view s, std::string_view allowed) {
    return !s.empty() && s.find_first_not_of(allowed) == std::string_view::npos;
}

inline std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t start = digits.find_first_not_of('0');
    return start == std::string_view::npos ? std::string_view("0") : digits.substr(start);
}

inline std::optional<std::int32_t> Decimal(std::string_view digits, bool negative) {
    if (!AllOf(digits, "0123456789")) return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(digits);
    // Ten digits at most fit; digit strings of equal length order like their numbers.
    if (significant.size() > 10) return std::nullopt;
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (significant.size() == 10 && significant > limit) return std::nullopt;
    const std::int64_t value = std::stoll(std::string(significant));
    return static_cast<std::int32_t>(negative ? -value : value);
}

inline std::optional<std::int32_t> Hexadecimal(std::string_view digits) {
    if (!AllOf(digits, "0123456789abcdefABCDEF")) return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (significant.size() > 8) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(std::stoull(std::string(significant), nullptr, 16));
    return static_cast<std::int32_t>(bits);
}

}  // namespace detail

// The number the text stands for, or nothing when it is no integer.
inline std::optional<std::int32_t> ParseInt(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"})
        if (text.substr(0, prefix.size()) == prefix) return detail::Hexadecimal(text.substr(prefix.size()));
    if (text[0] == '-') return detail::Decimal(text.substr(1), true);
    if (text[0] == '+') return detail::Decimal(text.substr(1), false);
    return detail::Decimal(text, false);
}

}  // namespace reference
