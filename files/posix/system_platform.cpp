/*
 * Answers the platform's questions about files, folders, the clock and regional formats with POSIX
 * calls. The file and folder checks use stat, which follows symbolic links, so a link counts as
 * whatever it points to. The date and time come from the real-time clock in the local time zone.
 * The regional settings read the environment's locale for each category and keep the struct's
 * defaults wherever an item comes back empty.
 */
#include "files/platform.h"

#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <time.h>

#include "files/posix/environment_locale.h"

bool SystemPlatform::FileExists(const std::string& path) const {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool SystemPlatform::DirectoryExists(const std::string& path) const {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool SystemPlatform::CreateDirectory(const std::string& path, FolderAccess access) const {
    // The user's file creation mask filters this mode, so 0777 under mask 022 makes 0755; the call
    // fails when the parent is missing or the name is taken.
    return mkdir(path.c_str(), access == FolderAccess::OwnerOnly ? 0700 : 0777) == 0;
}

LocalDateTime SystemPlatform::Now() const {
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local {};
    localtime_r(&now.tv_sec, &local);
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    // Nanoseconds become whole milliseconds, rounded down: 999999999 ns gives 999.
    result.millisecond = static_cast<int>(now.tv_nsec / 1000000);
    return result;
}

namespace {

// One item of the environment's locale for that category.
std::string LocaleItem(int categoryMask, nl_item item) {
    const EnvironmentLocale locale(categoryMask);
    // The text that nl_langinfo_l returns belongs to the locale, so it is copied into the returned
    // string before the locale is freed at the end of this scope.
    return locale.Get() ? nl_langinfo_l(item, locale.Get()) : std::string();
}

}  // namespace

RegionalSettings SystemPlatform::Regional() const {
    RegionalSettings regional;
    const std::string dateFormat = LocaleItem(LC_TIME_MASK, D_FMT);
    const std::string radix = LocaleItem(LC_NUMERIC_MASK, RADIXCHAR);
    if (!dateFormat.empty()) regional.shortDateFormat = dateFormat;
    if (!radix.empty()) regional.decimalSeparator = radix;
    return regional;
}
