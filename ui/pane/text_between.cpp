/*
 * Builds the text between two positions in two passes over the same lines: the first adds up the
 * exact size, and the second writes into a buffer made uninitialised at that size.
 * ForEachPartBetween orders and clamps the positions, then hands each line's slice and each line
 * break to the two callbacks.
 */
#include "ui/pane/text_between.h"

#include <string_view>

#include "ui/pane/caret_moves.h"
#include "ui/pane/windows1252.h"

namespace {

// Calls part(bytes) with each line's bytes between the positions in order, and gap() between two lines.
template <typename Part, typename Gap>
void ForEachPartBetween(const TStrings& lines, TextPosition a, TextPosition b, Part part, Gap gap) {
    // With no lines, neither callback runs and the result is empty.
    if (lines.Count() == 0) return;
    const auto [from, to] = Ordered(Clamped(lines, a), Clamped(lines, b));
    for (int line = from.line; line <= to.line; ++line) {
        const std::string_view bytes = lines.Strings(line);
        // Only the first line starts at the from column and only the last line ends at the to
        // column; a range on a single line uses both.
        const std::size_t start = line == from.line ? static_cast<std::size_t>(from.column) : 0;
        const std::size_t end = line == to.line ? static_cast<std::size_t>(to.column) : bytes.size();
        if (line > from.line) gap();
        part(bytes.substr(start, end - start));
    }
}

}  // namespace

QString TextBetween(const TStrings& lines, TextPosition a, TextPosition b) {
    qsizetype size = 0;
    ForEachPartBetween(
        lines, a, b, [&](std::string_view part) { size += static_cast<qsizetype>(part.size()); }, [&] { ++size; });
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    ForEachPartBetween(
        lines, a, b, [&](std::string_view part) { out = DecodeWindows1252Into(out, part); },
        [&] { *out++ = QLatin1Char('\n'); });
    return text;
}

QByteArray Utf8Between(const TStrings& lines, TextPosition a, TextPosition b) {
    qsizetype size = 0;
    ForEachPartBetween(
        lines, a, b, [&](std::string_view part) { size += static_cast<qsizetype>(Utf8SizeOfWindows1252(part)); },
        [&] { ++size; });
    QByteArray text(size, Qt::Uninitialized);
    char* out = text.data();
    ForEachPartBetween(
        lines, a, b, [&](std::string_view part) { out = EncodeWindows1252AsUtf8(out, part); },
        [&] { *out++ = '\n'; });
    return text;
}
