/*
 * Splits bytes into lines, joins lines with CR LF, and gives TStrings its indexed edits and
 * case-insensitive name=value lookup. Each mutator changes lines_ first and then calls its hook,
 * so an observing subclass sees the new state; Clear and both Assign overloads go through SetLines
 * and report one LinesReplaced.
 */
#include "settings/line_list.h"

#include <algorithm>

#include "settings/exceptions.h"
#include "settings/text_helpers.h"

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    // One slot per LF plus one; this is exact for LF or CR LF text, while lines ended by a lone CR
    // grow the list past it.
    lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    // Each break is found by a search for one byte (memchr), which runs at memory speed; a search for
    // either of two bytes goes byte by byte. The next LF is kept until passed, so lines ended by CR alone
    // do not make every line search the rest of the text.
    const std::size_t end = bytes.size();
    std::size_t pos = 0;
    std::size_t lf = std::min(bytes.find('\n'), end);
    while (pos < end) {
        if (lf < pos) lf = std::min(bytes.find('\n', pos), end);
        // Only the bytes before the next LF are searched for a CR. For "a\r\nb" this gives stop 1,
        // then pos passes the CR and the LF to reach 3, and "b" runs to the end.
        const std::size_t cr = bytes.substr(pos, lf - pos).find('\r');
        const std::size_t stop = cr == std::string_view::npos ? lf : pos + cr;
        lines.emplace_back(bytes.substr(pos, stop - pos));
        pos = stop;
        if (pos < end && bytes[pos] == '\r') ++pos;
        if (pos < end && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

const std::string& TStrings::Strings(int index) const {
    CheckIndex(index);
    return lines_[static_cast<std::size_t>(index)];
}

void TStrings::CheckIndex(int index) const {
    // Negative indexes and any index from Count() upward throw EStringListError.
    if (index < 0 || index >= Count()) throw EStringListError(index);
}

int TStrings::Add(std::string line) {
    lines_.push_back(std::move(line));
    LineAdded(Count() - 1);
    return Count() - 1;
}

void TStrings::Put(int index, std::string line) {
    CheckIndex(index);
    lines_[static_cast<std::size_t>(index)] = std::move(line);
    LineChanged(index);
}

void TStrings::Delete(int index) {
    CheckIndex(index);
    lines_.erase(lines_.begin() + index);
    LineDeleted(index);
}

void TStrings::Clear() { SetLines({}); }

void TStrings::Assign(const TStrings& other) { SetLines(other.lines_); }

void TStrings::Assign(TStrings&& other) {
    // other's vector has been moved from, so SetLines resets it to empty and runs other's own
    // LinesReplaced hook.
    SetLines(std::move(other.lines_));
    other.SetLines({});
}

void TStrings::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    LinesReplaced();
}

int TStrings::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view line = lines_[i];
        std::size_t eq = line.find('=');
        // The name is only the text before the first '=', compared ignoring case; the first match
        // wins, and lines without '=' never match.
        if (eq != std::string_view::npos && AnsiCompareText(line.substr(0, eq), name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::string TStrings::Values(std::string_view name) const {
    int index = IndexOfName(name);
    if (index < 0) return {};
    const std::string& line = lines_[static_cast<std::size_t>(index)];
    return line.substr(line.find('=') + 1);
}

void TStrings::SetValues(std::string_view name, std::string_view value) {
    int index = IndexOfName(name);
    // An empty value removes the line instead of writing "name=".
    if (value.empty()) {
        if (index >= 0) Delete(index);
        return;
    }
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    // The name is written as the caller spells it, so a line matched ignoring case takes the new
    // spelling.
    line.append(name).append("=").append(value);
    if (index >= 0)
        Put(index, std::move(line));
    else
        Add(std::move(line));
}
