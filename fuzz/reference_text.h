#pragma once

// Reference answers for the fuzz targets, written apart from the program's own code so that the
// two can disagree.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// Lower case of each Windows-1252 byte: the code page's upper/lower letter pairs, every other
// byte itself.
inline const std::array<unsigned char, 256>& LowerTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
        for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b - 'A' + 'a');
        const unsigned char pairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
        for (const auto& pair : pairs) t[pair[0]] = pair[1];
        // À..Þ to à..þ, apart from the multiplication sign, which is no letter.
        for (int b = 0xC0; b <= 0xDE; ++b)
            if (b != 0xD7) t[b] = static_cast<unsigned char>(b + 0x20);
        return t;
    }();
    return table;
}

inline bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto& lower = LowerTable();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

// The name of a name=value line: everything before its first "="; a line without one has none.
inline std::optional<std::string_view> NameOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return line.substr(0, eq);
}

// The lines of bytes, byte by byte: a line runs up to a CR or a LF; after it one CR is passed over if it
// follows, then one LF if it follows; a last line without a break is still a line.
inline std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::string line;
        while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') line += bytes[i++];
        if (i < bytes.size() && bytes[i] == '\r') ++i;
        if (i < bytes.size() && bytes[i] == '\n') ++i;
        lines.push_back(line);
    }
    return lines;
}

// What a read and a write should make of the bytes, worked out byte by byte: a CR, a LF, or a CR LF pair each
// become one CR LF, and a last line without a break gets one.
inline std::string WithCrLf(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') out += "\r\n";
    return out;
}

// Index of the first line whose name equals name apart from letter case, or -1.
inline int FirstLineNamed(const std::vector<std::string>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto lineName = NameOf(lines[i]);
        if (lineName && SameText(*lineName, name)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace reference
