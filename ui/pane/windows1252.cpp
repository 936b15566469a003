#include "ui/pane/windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80 to 0x9F; every other byte stands for the code point of its own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr std::array<char16_t, 256> MakeTable() {
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) table[static_cast<std::size_t>(byte)] = static_cast<char16_t>(byte);
    for (int i = 0; i < 32; ++i) table[static_cast<std::size_t>(0x80 + i)] = kHighControls[static_cast<std::size_t>(i)];
    return table;
}

constexpr std::array<char16_t, 256> kTable = MakeTable();

// A byte's character in UTF-8: every character of the code page is under U+10000, so three bytes at most.
struct Utf8Char {
    std::uint8_t size;
    std::array<char, 3> bytes;
};

constexpr Utf8Char ToUtf8(char16_t unit) {
    if (unit < 0x80) return {1, {static_cast<char>(unit), 0, 0}};
    if (unit < 0x800)
        return {2, {static_cast<char>(0xC0 | (unit >> 6)), static_cast<char>(0x80 | (unit & 0x3F)), 0}};
    return {3,
            {static_cast<char>(0xE0 | (unit >> 12)), static_cast<char>(0x80 | ((unit >> 6) & 0x3F)),
             static_cast<char>(0x80 | (unit & 0x3F))}};
}

constexpr std::array<Utf8Char, 256> MakeUtf8Table() {
    std::array<Utf8Char, 256> table{};
    for (std::size_t byte = 0; byte < 256; ++byte) table[byte] = ToUtf8(kTable[byte]);
    return table;
}

constexpr std::array<Utf8Char, 256> kUtf8 = MakeUtf8Table();

// Most of an ini file is ASCII, which UTF-8 keeps as it is: eight bytes at a time are looked at together.
constexpr std::size_t kWord = 8;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

bool AllAscii(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, kWord);
    return (word & kHighBits) == 0;
}

}  // namespace

QChar* DecodeWindows1252Into(QChar* out, std::string_view bytes) {
    for (const char byte : bytes) *out++ = QChar(kTable[static_cast<unsigned char>(byte)]);
    return out;
}

namespace {

// Calls ascii(run) with each run of eight plain ASCII bytes and one(byte) with every other byte, in order.
template <typename Ascii, typename One>
void ForEachAsciiRunOrByte(std::string_view bytes, Ascii ascii, One one) {
    std::size_t at = 0;
    for (; at + kWord <= bytes.size(); at += kWord) {
        if (AllAscii(bytes.data() + at)) {
            ascii(bytes.data() + at);
            continue;
        }
        for (std::size_t i = at; i < at + kWord; ++i) one(bytes[i]);
    }
    for (; at < bytes.size(); ++at) one(bytes[at]);
}

const Utf8Char& Utf8Of(char byte) { return kUtf8[static_cast<unsigned char>(byte)]; }

}  // namespace

std::size_t Utf8SizeOfWindows1252(std::string_view bytes) {
    std::size_t size = 0;
    ForEachAsciiRunOrByte(bytes, [&](const char*) { size += kWord; }, [&](char byte) { size += Utf8Of(byte).size; });
    return size;
}

char* EncodeWindows1252AsUtf8(char* out, std::string_view bytes) {
    ForEachAsciiRunOrByte(
        bytes,
        [&](const char* run) {
            std::memcpy(out, run, kWord);
            out += kWord;
        },
        [&](char byte) {
            const Utf8Char& utf8 = Utf8Of(byte);
            std::memcpy(out, utf8.bytes.data(), utf8.size);
            out += utf8.size;
        });
    return out;
}

QChar DecodeWindows1252(unsigned char byte) { return QChar(kTable[byte]); }

QString DecodeWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    DecodeWindows1252Into(text.data(), bytes);
    return text;
}

QString DecodeWindows1252Lines(const TStrings& lines) {
    std::size_t size = lines.Count() == 0 ? 0 : static_cast<std::size_t>(lines.Count()) - 1;
    for (int i = 0; i < lines.Count(); ++i) size += lines.Strings(i).size();
    QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) *out++ = QLatin1Char('\n');
        out = DecodeWindows1252Into(out, lines.Strings(i));
    }
    return text;
}
