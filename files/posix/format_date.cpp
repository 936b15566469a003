#include "files/platform.h"

#include <time.h>

#include "files/posix/environment_locale.h"

namespace {

// The longest date text taken: far more than any locale's date needs.
constexpr std::size_t kMaxDateText = 4096;

// The calendar fields of when, with the day of the week and of the year that names and eras need.
tm CalendarOf(const LocalDateTime& when) {
    tm fields {};
    fields.tm_year = when.year - 1900;
    fields.tm_mon = when.month - 1;
    fields.tm_mday = when.day;
    fields.tm_hour = when.hour;
    fields.tm_min = when.minute;
    fields.tm_sec = when.second;
    tm normalised = fields;
    timegm(&normalised);  // fills in the weekday and the day of the year, whatever the time zone
    fields.tm_wday = normalised.tm_wday;
    fields.tm_yday = normalised.tm_yday;
    return fields;
}

}  // namespace

std::string SystemPlatform::FormatDate(const LocalDateTime& when, const std::string& format) const {
    const EnvironmentLocale locale(LC_TIME_MASK);
    if (!locale.Get()) return {};
    const tm fields = CalendarOf(when);
    // A blank after the format makes every result at least one byte long, so that an empty result can only
    // mean a buffer too small (strftime gives 0 for both).
    const std::string marked = format + " ";
    for (std::size_t room = 256; room <= kMaxDateText; room *= 2) {
        std::string text(room, '\0');
        const std::size_t length = strftime_l(text.data(), text.size(), marked.c_str(), &fields, locale.Get());
        if (length > 0) return text.substr(0, length - 1);
    }
    return {};
}
