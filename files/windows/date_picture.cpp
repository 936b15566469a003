#include "files/windows/date_picture.h"

namespace {

// The pattern of a run of count copies of one picture letter.
std::string Conversion(char letter, std::size_t count) {
    switch (letter) {
    case 'd': return count == 1 ? "%-d" : "%d";
    case 'M': return count == 1 ? "%-m" : "%m";
    case 'y': return count == 1 ? "%-y" : count == 2 ? "%y" : "%Y";
    default: return {};  // g: the era
    }
}

// Appends the quoted text that starts after the quote at i, and moves i to its closing quote.
void AppendQuoted(std::string& out, const std::string& picture, std::size_t& i) {
    for (++i; i < picture.size(); ++i) {
        if (picture[i] != '\'') {
            out += picture[i] == '%' ? std::string("%%") : std::string(1, picture[i]);
        } else if (i + 1 < picture.size() && picture[i + 1] == '\'') {
            out += '\'';  // two quotes inside quotes stand for one
            ++i;
        } else {
            return;
        }
    }
}

}  // namespace

std::string PatternOfDatePicture(const std::string& picture) {
    std::string out;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == 'd' || c == 'M' || c == 'y' || c == 'g') {
            std::size_t count = 1;
            while (i + count < picture.size() && picture[i + count] == c) ++count;
            out += Conversion(c, count);
            i += count - 1;
        } else if (c == '\'') {
            AppendQuoted(out, picture, i);
        } else {
            out += c == '%' ? std::string("%%") : std::string(1, c);
        }
    }
    return out;
}
