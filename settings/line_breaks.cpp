#include "settings/line_breaks.h"

#include <algorithm>

namespace {

// Counted by a search for each LF (memchr), which runs at memory speed: a byte-by-byte count took three times
// as long as the whole split.
std::size_t CountLineFeeds(std::string_view bytes) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) ++count;
    return count;
}

}  // namespace

std::vector<LineSpan> SplitLineSpans(std::string_view bytes) {
    std::vector<LineSpan> lines;
    // Exact for files whose lines end with LF or CR LF, which is nearly all; others grow the list as needed.
    lines.reserve(CountLineFeeds(bytes) + 1);
    // Each break is found by a search for one byte (memchr), which runs at memory speed; a search for
    // either of two bytes goes byte by byte. The next LF is kept until passed, so lines ended by CR alone
    // do not make every line search the rest of the text.
    const std::size_t end = bytes.size();
    std::size_t pos = 0;
    std::size_t lf = std::min(bytes.find('\n'), end);
    while (pos < end) {
        if (lf < pos) lf = std::min(bytes.find('\n', pos), end);
        const std::size_t cr = bytes.substr(pos, lf - pos).find('\r');
        const std::size_t stop = cr == std::string_view::npos ? lf : pos + cr;
        lines.push_back({pos, stop - pos});
        pos = stop;
        if (pos < end && bytes[pos] == '\r') ++pos;
        if (pos < end && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

void CrLfWriter::Append(std::string_view piece, std::string& out) {
    if (piece.empty()) return;
    std::size_t pos = 0;
    if (afterCr_ && piece[0] == '\n') pos = 1;  // the LF of a CR LF whose CR ended the last piece
    // Each break is found by a search for one byte, as in SplitLineSpans.
    const std::size_t end = piece.size();
    std::size_t lf = std::min(piece.find('\n', pos), end);
    while (pos < end) {
        if (lf < pos) lf = std::min(piece.find('\n', pos), end);
        const std::size_t cr = piece.substr(pos, lf - pos).find('\r');
        const std::size_t stop = cr == std::string_view::npos ? lf : pos + cr;
        out.append(piece.substr(pos, stop - pos));
        if (stop == end) break;
        out.append("\r\n");
        pos = stop + 1;
        if (piece[stop] == '\r' && pos < end && piece[pos] == '\n') ++pos;
    }
    const char last = piece.back();
    afterCr_ = last == '\r';
    inLine_ = last != '\r' && last != '\n';
}

void CrLfWriter::Finish(std::string& out) const {
    if (inLine_) out.append("\r\n");
}
