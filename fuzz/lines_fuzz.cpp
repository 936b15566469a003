// Splitting bytes into lines and joining them again: every line end becomes CR LF, a final one is
// added, and nothing inside a line changes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check.h"
#include "reference_text.h"
#include "lines/line_breaks.h"
#include "lines/line_list.h"
#include "lines/line_starts.h"
#include "support/lines_of.h"

namespace {

std::vector<std::size_t> StartsOf(std::string_view bytes, NulByte nul) {
    std::vector<std::size_t> starts;
    ForEachLineStart(bytes, nul, [&](std::size_t start) { starts.push_back(start); });
    return starts;
}

// The lines that start at these places: each runs to the next start, or the end, less the CR and LF there.
std::vector<std::string> LinesAt(std::string_view bytes, const std::vector<std::size_t>& starts) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
        std::string line(bytes.substr(starts[i], end - starts[i]));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The bytes cut into lines that may hold breaks of their own, as lines given whole may: each ends after a
// byte whose value is a multiple of 5, as the bytes themselves choose. So a LF ends a line and stays in it,
// and a CR stays inside one.
std::vector<std::string> PiecesOf(std::string_view bytes) {
    std::vector<std::string> pieces(1);
    for (const char byte : bytes) {
        pieces.back() += byte;
        if (static_cast<unsigned char>(byte) % 5 == 0) pieces.emplace_back();
    }
    return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool hasNul = bytes.find('\0') != std::string_view::npos;
    // The places found in the one pass that also looks for NUL bytes: with a NUL as data, they cut the bytes
    // into the plain list's lines; a text that must hold no NUL is refused exactly when it holds one.
    FUZZ_CHECK(LinesAt(bytes, StartsOf(bytes, NulByte::IsData)) == reference::SplitLines(bytes));
    FUZZ_CHECK(ForEachLineStart(bytes, NulByte::IsNotText, [](std::size_t) {}) == !hasNul);
    if (hasNul) {
        TStringList kept;
        kept.SetText("kept");
        FUZZ_CHECK(!kept.SetText(Bytes(bytes), NulByte::IsNotText));
        FUZZ_CHECK(LinesOf(kept) == std::vector<std::string>{"kept"});
        return 0;
    }

    TStringList list;
    list.SetText(std::string(bytes));
    const std::vector<std::string> lines = LinesOf(list);
    FUZZ_CHECK(lines == reference::SplitLines(bytes));
    for (const std::string& line : lines) FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);

    const std::string joined = list.Text();
    FUZZ_CHECK(joined == reference::WithCrLf(bytes));

    // The written text reads back as the same lines, and writes back as the same bytes.
    TStringList again;
    again.SetText(joined);
    FUZZ_CHECK(LinesOf(again) == lines);
    FUZZ_CHECK(again.Text() == joined);

    // Written piece by piece, cut anywhere (a CR LF too), the breaks become the same CR LF.
    for (std::size_t pieceSize : {std::size_t{1}, std::size_t{2}, std::size_t{7}, bytes.size() / 2 + 1}) {
        CrLfWriter writer;
        std::string streamed;
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) writer.Append(bytes.substr(at, pieceSize), streamed);
        writer.Finish(streamed);
        FUZZ_CHECK(streamed == joined);
    }

    // A list given the lines one by one holds the same text.
    TStringList given;
    given.SetLines(lines);
    FUZZ_CHECK(given.Count() == static_cast<int>(lines.size()));
    FUZZ_CHECK(given.Text() == joined);
    // Lines given whole keep every byte, their own breaks too, and are written as they are, each with CR LF.
    const std::vector<std::string> pieces = PiecesOf(bytes);
    TStringList whole;
    whole.SetLines(pieces);
    FUZZ_CHECK(LinesOf(whole) == pieces);
    std::string wholeText;
    for (const std::string& piece : pieces) wholeText.append(piece).append("\r\n");
    FUZZ_CHECK(whole.Text() == wholeText);
    // Lines rewritten, added and deleted, as the bytes themselves choose, read back as a plain list of strings
    // given the same changes does: a line kept in the store's buffer ends where the next starts, less its break,
    // whatever was rewritten or deleted around it, and a line given whole keeps its own breaks. Every list: the
    // one split from bytes, the one given those lines, and the one given lines with breaks.
    const std::pair<TStringList*, const std::vector<std::string>*> runs[] = {
        {&list, &lines}, {&given, &lines}, {&whole, &pieces}};
    for (const auto& [changed, start] : runs) {
        std::vector<std::string> plain = *start;
        for (std::size_t k = 0; k < std::min<std::size_t>(bytes.size(), 64); ++k) {
            const auto choice = static_cast<unsigned char>(bytes[k]);
            const std::size_t count = plain.size();
            const std::size_t index = count == 0 ? 0 : (choice / 3 + k) % count;
            const std::string line(bytes.substr(k, choice % 7));
            if (choice % 3 == 0 || count == 0) {
                changed->Add(line);
                plain.push_back(line);
            } else if (choice % 3 == 1) {
                changed->Put(static_cast<int>(index), line);
                plain[index] = line;
            } else {
                changed->Delete(static_cast<int>(index));
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(index));
            }
            FUZZ_CHECK(SameLines(*changed, plain));
        }
    }
    return 0;
}
