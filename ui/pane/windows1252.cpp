#include "ui/pane/windows1252.h"

#include <array>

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

QChar* DecodeInto(QChar* out, std::string_view bytes) {
    for (const char byte : bytes) *out++ = QChar(kTable[static_cast<unsigned char>(byte)]);
    return out;
}

}  // namespace

QChar DecodeWindows1252(unsigned char byte) { return QChar(kTable[byte]); }

QString DecodeWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    DecodeInto(text.data(), bytes);
    return text;
}

QString DecodeWindows1252Lines(const TStrings& lines) {
    std::size_t size = lines.Count() == 0 ? 0 : static_cast<std::size_t>(lines.Count()) - 1;
    for (int i = 0; i < lines.Count(); ++i) size += lines.Strings(i).size();
    QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) *out++ = QLatin1Char('\n');
        out = DecodeInto(out, lines.Strings(i));
    }
    return text;
}
