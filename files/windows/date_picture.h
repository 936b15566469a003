#pragma once

#include <string>

// Turns a Windows date picture ("dd.MM.yyyy", "M/d/yyyy", with 'quoted' text) into the C-library-style
// pattern that FormatShortDate writes: d %-d, dd %d, M %-m, MM %m, y %-y, yy %y, yyyy %Y. Eras (g) are left
// out; day and month names, which no short date of Windows' own locales uses, are written as numbers.
std::string PatternOfDatePicture(const std::string& picture);
