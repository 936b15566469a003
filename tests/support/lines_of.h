#pragma once

#include <string>
#include <vector>

#include "settings/line_list.h"

// The list's lines as strings, to compare with the lines a case expects.
inline std::vector<std::string> LinesOf(const TStrings& list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) lines.emplace_back(list.Strings(i));
    return lines;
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
