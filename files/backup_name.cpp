#include "files/backup_name.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 15;
constexpr double kMillisecondsPerDay = 86400000.0;

// Two digits with a leading zero, or with a leading blank when blankPadded.
std::string TwoDigits(int number, bool blankPadded = false) {
    std::string text = std::to_string(number % 100);
    if (text.size() < 2) text.insert(0, 1, blankPadded ? ' ' : '0');
    return text;
}

// Appends the text of one conversion letter; false when the letter is not one of ours.
bool AppendConversion(std::string& out, char letter, const LocalDateTime& when) {
    switch (letter) {
    case 'd': out += TwoDigits(when.day); return true;
    case 'e': out += TwoDigits(when.day, true); return true;
    case 'm': out += TwoDigits(when.month); return true;
    case 'y': out += TwoDigits(when.year); return true;
    case 'Y': out += std::to_string(when.year); return true;
    case 'D': out += FormatShortDate(when, "%m/%d/%y"); return true;
    case 'F': out += FormatShortDate(when, "%Y-%m-%d"); return true;
    case '%': out += '%'; return true;
    default: return false;
    }
}

// Appends a number of the "%-" conversions (no padding, as GNU strftime has them); false for any other letter.
bool AppendUnpadded(std::string& out, char letter, const LocalDateTime& when) {
    switch (letter) {
    case 'd': out += std::to_string(when.day); return true;
    case 'm': out += std::to_string(when.month); return true;
    case 'y': out += std::to_string(when.year % 100); return true;
    default: return false;
    }
}

// A number's significant digits, rounded to 15 and without trailing zeros, with the power of ten of the first.
struct Significand {
    std::string digits;
    int exponent = 0;
};

// Splits the shortest scientific form to 15 digits ("d.dddde-05") into digits and exponent.
Significand SignificantDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      kSignificantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    Significand out;
    out.digits = std::string(1, text[0]);
    if (e > 2) out.digits += text.substr(2, e - 2);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    std::size_t exponentStart = e + 1;
    if (text[exponentStart] == '+') ++exponentStart;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), out.exponent);
    return out;
}

// First digit, the others after the separator, then "E" and the exponent without leading zeros: 4,32E-5.
std::string ExponentForm(const Significand& number, const std::string& separator) {
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) text += separator + number.digits.substr(1);
    text += "E";
    if (number.exponent < 0) text += "-";
    return text + std::to_string(std::abs(number.exponent));
}

// The digits placed around the separator, with the zeros the exponent calls for: 0,0001 or 0,25.
std::string FixedForm(const Significand& number, const std::string& separator) {
    if (number.exponent < 0)
        return "0" + separator + std::string(static_cast<std::size_t>(-number.exponent - 1), '0') + number.digits;
    const std::size_t integerDigits = static_cast<std::size_t>(number.exponent) + 1;
    std::string digits = number.digits;
    if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
    std::string text = digits.substr(0, integerDigits);
    if (digits.size() > integerDigits) text += separator + digits.substr(integerDigits);
    return text;
}

}  // namespace

std::string FormatShortDate(const LocalDateTime& when, const std::string& pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        const char letter = pattern[++i];
        if (letter == '-' && i + 1 < pattern.size() && AppendUnpadded(out, pattern[i + 1], when)) {
            ++i;
            continue;
        }
        if (!AppendConversion(out, letter, when)) out.append({'%', letter});
    }
    return out;
}

std::string FileNameSafe(std::string text) {
    for (char& c : text)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '-';
    return text;
}

double DayFraction(const LocalDateTime& when) {
    const long milliseconds = when.hour * 3600000L + when.minute * 60000L + when.second * 1000L + when.millisecond;
    return static_cast<double>(milliseconds) / kMillisecondsPerDay;
}

std::string FormatGeneral(double value, const std::string& decimalSeparator) {
    if (value == 0) return "0";
    if (value < 0) return "-" + FormatGeneral(-value, decimalSeparator);
    const Significand number = SignificantDigits(value);
    return number.exponent < -4 ? ExponentForm(number, decimalSeparator) : FixedForm(number, decimalSeparator);
}

std::string BackupDateText(const LocalDateTime& when, const RegionalSettings& regional) {
    return FileNameSafe(FormatShortDate(when, regional.shortDateFormat));
}

std::string BackupTimeText(const LocalDateTime& when, const RegionalSettings& regional) {
    return FormatGeneral(DayFraction(when), regional.decimalSeparator);
}

std::string BackupFileName(const LocalDateTime& when, const RegionalSettings& regional) {
    return "UTEngine.ini.-" + BackupDateText(when, regional) + " " + BackupTimeText(when, regional) + "-.ini";
}
