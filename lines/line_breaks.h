#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where one line lies in a text: `size` bytes from `begin`, its line break not included.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t size = 0;
};

// Calls line(begin, size) for each line of bytes in order, in one pass: a line runs up to the next CR or LF or
// the end; after it one CR is passed over if it follows, then one LF if it follows. So CR LF, a lone CR and a
// lone LF each end one line, LF CR ends a line and then an empty one, and a break at the very end adds no
// empty line.
template <typename Line>
void ForEachLine(std::string_view bytes, Line line) {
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
        line(pos, stop - pos);
        pos = stop;
        if (pos < end && bytes[pos] == '\r') ++pos;
        if (pos < end && bytes[pos] == '\n') ++pos;
    }
}

// The lines of bytes as ForEachLine finds them.
std::vector<LineSpan> SplitLineSpans(std::string_view bytes);

// Writes a text given piece by piece with every line break as CR LF, as splitting all of it into lines and
// writing each line followed by CR LF would: CR LF, a lone CR and a lone LF each become one CR LF, and a last
// line without a break gets one. A CR LF split between two pieces stays one break.
class CrLfWriter {
public:
    // Appends the piece, its breaks made CR LF, to out.
    void Append(std::string_view piece, std::string& out);
    // Appends what the end of the text adds: a break after a last line that has none.
    void Finish(std::string& out) const;

private:
    bool afterCr_ = false;     // the last byte given was a CR, whose LF may start the next piece
    bool inLine_ = false;      // the last byte given was no break: a line is open
};
