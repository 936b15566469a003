#include "files/backup_name.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 15;
constexpr double kMillisecondsPerDay = 86400000.0;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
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
    // The sign goes in front by appending to it: GCC 12 warns (-Wrestrict) that "-" + a temporary string may
    // copy overlapping bytes, which a literal and a string's own buffer never are.
    if (value < 0) return std::string(1, '-').append(FormatGeneral(-value, decimalSeparator));
    const Significand number = SignificantDigits(value);
    return number.exponent < -4 ? ExponentForm(number, decimalSeparator) : FixedForm(number, decimalSeparator);
}

std::string BackupDateText(const LocalDateTime& when, const RegionalSettings& regional, const Platform& platform) {
    return FileNameSafe(platform.FormatDate(when, regional.shortDateFormat));
}

std::string BackupTimeText(const LocalDateTime& when, const RegionalSettings& regional) {
    return FormatGeneral(DayFraction(when), regional.decimalSeparator);
}

std::string BackupFileName(const LocalDateTime& when, const Platform& platform) {
    const RegionalSettings regional = platform.Regional();
    return "UTEngine.ini.-" + BackupDateText(when, regional, platform) + " " + BackupTimeText(when, regional) + "-.ini";
}

LocalDateTime NextMillisecond(LocalDateTime when) {
    // Each field that runs over its end starts again and carries one into the next.
    if (++when.millisecond < 1000) return when;
    when.millisecond = 0;
    if (++when.second < 60) return when;
    when.second = 0;
    if (++when.minute < 60) return when;
    when.minute = 0;
    if (++when.hour < 24) return when;
    when.hour = 0;
    if (++when.day <= DaysInMonth(when.year, when.month)) return when;
    when.day = 1;
    if (++when.month <= 12) return when;
    when.month = 1;
    ++when.year;
    return when;
}
