/*
 * Byte-for-byte text helpers. StrToIntDef picks a hex or decimal parser by prefix, and both
 * parsers refuse any stray byte and any overflow. AnsiCompareText compares bytes after FoldCase.
 * PathFolder uses the 1-based position from LastDelimiter with Delete to cut a path after its last
 * separator.
 */
#include "lines/text_helpers.h"

#include <cstdint>
#include <limits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hex digits to the end, at most 8 significant ones, taken as 32-bit two's complement.
bool ParseHex(std::string_view digits, int& out) {
    if (digits.empty()) return false;
    std::uint64_t value = 0;
    for (char c : digits) {
        int v = HexValue(c);
        if (v < 0) return false;
        value = value * 16 + static_cast<unsigned>(v);
        // The check runs after each digit, so leading zeros may make the text longer than eight
        // digits. "FFFFFFFF" becomes -1 through the 32-bit cast, while "100000000" fails.
        if (value > 0xFFFFFFFFu) return false;
    }
    out = static_cast<int>(static_cast<std::uint32_t>(value));
    return true;
}

bool ParseDecimal(std::string_view digits, bool negative, int& out) {
    if (digits.empty()) return false;
    // The limit is one larger for a negative number, so "-2147483648" parses and "2147483648"
    // fails; int64 holds both without overflow.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<int>::min()}
                                        : std::int64_t{std::numeric_limits<int>::max()};
    std::int64_t value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    out = static_cast<int>(negative ? -value : value);
    return true;
}

}  // namespace

// Windows-1252 lower case: ASCII letters, the Š/Œ/Ž/Ÿ pairs and the Latin-1 letters À..Þ except ×.
unsigned char FoldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    switch (c) {
    // The lower form of each of these three upper letters lies 0x10 above it, and the lower form
    // of 0x9F is 0xFF.
    case 0x8A: case 0x8C: case 0x8E: return static_cast<unsigned char>(c + 0x10);
    case 0x9F: return 0xFF;
    default: break;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    return c;
}

int StrToIntDef(std::string_view text, int fallback) {
    // Only spaces are skipped, and only in front: a trailing space meets the parser as a non-digit
    // and gives fallback. Empty or all-space text gives fallback as well.
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return fallback;
    std::string_view s = text.substr(start);
    int value = 0;
    bool ok = false;
    // The two-byte prefix is tested before the one-letter forms, so "0x1F", "$1F" and "x1F" all
    // give 31; "0x" alone leaves no digits and gives fallback.
    if (s.starts_with("0x") || s.starts_with("0X")) {
        ok = ParseHex(s.substr(2), value);
    } else if (s[0] == '$' || s[0] == 'x' || s[0] == 'X') {
        ok = ParseHex(s.substr(1), value);
    } else if (s[0] == '+' || s[0] == '-') {
        // A sign allows only decimal digits after it, so "-$10" gives fallback.
        ok = ParseDecimal(s.substr(1), s[0] == '-', value);
    } else {
        ok = ParseDecimal(s, false, value);
    }
    return ok ? value : fallback;
}

std::string IntToStr(int value) { return std::to_string(value); }

int AnsiCompareText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = FoldCase(static_cast<unsigned char>(a[i]));
        unsigned char cb = FoldCase(static_cast<unsigned char>(b[i]));
        // Folded bytes compare as unsigned, so a byte of 0x80 or more sorts after every ASCII
        // byte.
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int LastDelimiter(std::string_view delimiters, std::string_view text) {
    std::size_t pos = text.find_last_of(delimiters);
    // Converts find_last_of's 0-based position to 1-based: a delimiter at the first byte gives 1,
    // and none gives 0.
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

void Delete(std::string& text, int index, int count) {
    if (index < 1 || static_cast<std::size_t>(index) > text.size() || count <= 0) return;
    // erase clamps count to the bytes left, so a count past the end removes the rest.
    text.erase(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(count));
}

std::string PathFolder(std::string_view path, char separator) {
    std::string folder(path);
    // Tracing "a/b.ini" with '/': LastDelimiter gives 2, so Delete removes from byte 3 on and
    // leaves "a/". Without a separator, Delete starts at 1 and empties the text. For "a/", index 3
    // lies past the end and the text stays as it is.
    Delete(folder, LastDelimiter(std::string_view(&separator, 1), folder) + 1,
           static_cast<int>(folder.size()));
    return folder;
}
