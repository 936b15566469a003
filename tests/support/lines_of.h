#pragma once

#include <string>
#include <vector>

#include "lines/line_list.h"

// The list's lines as strings, to compare with the lines a case expects.
inline std::vector<std::string> LinesOf(const TStrings& list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list.Strings(i));
    return lines;
}

// Whether the list holds exactly these lines, compared where they lie, with no copy.
inline bool SameLines(const TStrings& list, const std::vector<std::string>& lines) {
    if (list.Count() != static_cast<int>(lines.size())) return false;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Strings(i) != lines[static_cast<std::size_t>(i)]) return false;
    return true;
}

// A plain list holding these lines.
inline TStringList ListOf(const std::vector<std::string>& lines) {
    TStringList list;
    list.SetLines(lines);
    return list;
}

// A plain list holding the lines of these bytes.
inline TStringList ListOfText(std::string bytes) {
    TStringList list;
    list.SetText(std::move(bytes));
    return list;
}
