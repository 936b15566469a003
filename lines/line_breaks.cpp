/*
 * Turns ForEachLine's calls into spans; CrLfWriter keeps break state between Append calls, so a
 * text given in pieces writes as one text would.
 */
#include "lines/line_breaks.h"

#include <algorithm>

std::vector<LineSpan> SplitLineSpans(std::string_view bytes) {
    std::vector<LineSpan> lines;
    ForEachLine(bytes, [&](std::size_t begin, std::size_t size) { lines.push_back({begin, size}); });
    return lines;
}

void CrLfWriter::Append(std::string_view piece, std::string& out) {
    if (piece.empty()) return;
    const char last = piece.back();
    if (afterCr_ && piece[0] == '\n') piece.remove_prefix(1);  // the LF of a CR LF whose CR ended the last piece
    ForEachLine(piece, [&](std::size_t begin, std::size_t size) {
        out.append(piece.substr(begin, size));
        // Only lines ended inside the piece get CR LF here; a line still open at the piece's end
        // waits for a later piece or Finish.
        if (begin + size < piece.size()) out.append("\r\n");
    });
    afterCr_ = last == '\r';
    inLine_ = last != '\r' && last != '\n';
}

void CrLfWriter::Finish(std::string& out) const {
    if (inLine_) out.append("\r\n");
}
