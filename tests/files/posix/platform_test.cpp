/*
 * Tests the system platform on POSIX against the real machine: the running program's path, telling
 * files from folders, making one folder with the access asked for, the local clock and the
 * regional settings taken from the locale. Each case that changes something the whole process
 * shares, such as the working folder, the umask, TZ or LOCPATH, runs it in a child process. That
 * way the test process and the cases after it keep their own state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "file_facts.h"
#include "support/built_locales.h"
#include "support/child_process.h"
#include "files/platform.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace {

TEST(SystemPlatform, ExecutablePathIsTheRunningFileWhateverTheWorkingFolder) {
    // canonical resolves links and relative parts, so the path compared is the resolved file
    // itself.
    const std::string expected = std::filesystem::canonical(FILES_TESTS_BINARY).string();
    EXPECT_EQ(SystemPlatform().ExecutablePath(), expected);
    TempFolder elsewhere;
    // Changing the working folder in a child leaves the test process where it was; a path built
    // from the working folder would come out wrong here.
    const ChildResult child = RunInChildProcess([&] {
        if (chdir(elsewhere.Path().c_str()) != 0) return std::string("chdir failed");
        return SystemPlatform().ExecutablePath();
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(child.output, expected);
}

TEST(SystemPlatform, TellsFilesFromFolders) {
    TempFolder folder;
    const std::string file = folder.Path() + "UTEngine.ini";
    const std::string subfolder = folder.Path() + "Backup";
    const std::string link = folder.Path() + "link.ini";
    WriteBytes(file, "a\r\n");
    ASSERT_EQ(mkdir(subfolder.c_str(), 0777), 0);
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
    const SystemPlatform platform;
    EXPECT_TRUE(platform.FileExists(file));
    // A link to a file counts as a file, so the check follows links.
    EXPECT_TRUE(platform.FileExists(link));
    EXPECT_FALSE(platform.FileExists(subfolder));
    EXPECT_FALSE(platform.FileExists(folder.Path() + "missing.ini"));
    EXPECT_TRUE(platform.DirectoryExists(subfolder));
    // The trailing slash that folder paths elsewhere carry must not stop the folder being found.
    EXPECT_TRUE(platform.DirectoryExists(subfolder + "/"));
    EXPECT_FALSE(platform.DirectoryExists(file));
    EXPECT_FALSE(platform.DirectoryExists(folder.Path() + "missing"));
}

TEST(SystemPlatform, CreatesOneFolderWhoseParentExists) {
    TempFolder folder;
    const SystemPlatform platform;
    EXPECT_TRUE(platform.CreateDirectory(folder.Path() + "Backup/", FolderAccess::Usual));
    EXPECT_TRUE(platform.DirectoryExists(folder.Path() + "Backup"));
    // Making a folder that already exists reports failure rather than success.
    EXPECT_FALSE(platform.CreateDirectory(folder.Path() + "Backup/", FolderAccess::Usual));  // already there
    // Only the last folder is made, so a missing parent fails the call and leaves nothing behind,
    // as the next line checks.
    EXPECT_FALSE(platform.CreateDirectory(folder.Path() + "no/such/parent/", FolderAccess::OwnerOnly));
    EXPECT_FALSE(platform.DirectoryExists(folder.Path() + "no"));
}

TEST(SystemPlatform, GivesANewFolderTheAccessAskedFor) {
    TempFolder folder;
    const ChildResult child = RunInChildProcess([&] {
        // With umask 022, Usual gives 0777 & ~022 = 755, while OwnerOnly must give 700 whatever
        // the umask.
        umask(022);
        const SystemPlatform platform;
        platform.CreateDirectory(folder.Path() + "usual", FolderAccess::Usual);
        platform.CreateDirectory(folder.Path() + "owner only", FolderAccess::OwnerOnly);
        return std::string();
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(AccessBits(folder.Path() + "usual"), "755");
    EXPECT_EQ(AccessBits(folder.Path() + "owner only"), "700");
}

// Seconds since local midnight of a moment, in the process's time zone.
int LocalSecondOfDay(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // For example, 13:05:07 gives 13*3600 + 5*60 + 7 = 47107.
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// The same clock the program reads; time() may lag it by a tick.
std::time_t RealtimeSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

TEST(SystemPlatform, ClockGivesLocalTimeWithMilliseconds) {
    // A zone three hours east of UTC shows whether the reading is local time rather than UTC.
    const ChildResult child = RunInChildProcess([] {
        setenv("TZ", "EAST-3", 1);
        tzset();
        const std::time_t before = RealtimeSeconds();
        const LocalDateTime now = SystemPlatform().Now();
        const std::time_t after = RealtimeSeconds();
        const int second = now.hour * 3600 + now.minute * 60 + now.second;
        std::tm utc{};
        gmtime_r(&before, &utc);
        // When midnight falls between the two readings, the later second of day is the smaller
        // one, and the two checks below then pass rather than compare across days.
        const bool sameDay = LocalSecondOfDay(before) <= LocalSecondOfDay(after);
        const bool within = !sameDay || (second >= LocalSecondOfDay(before) && second <= LocalSecondOfDay(after));
        // For example, 22 o'clock UTC must read (22 + 3) % 24 = 1 o'clock local.
        const bool eastOfUtc = !sameDay || (utc.tm_hour + 3) % 24 == LocalSecondOfDay(before) / 3600;
        // These bounds only show that each field was filled in, not that it is the exact date.
        const bool fieldsInRange = now.millisecond >= 0 && now.millisecond < 1000 && now.month >= 1 &&
                                   now.month <= 12 && now.day >= 1 && now.day <= 31 && now.year >= 2000;
        return std::string(within ? "within " : "outside ") + (eastOfUtc ? "local " : "utc ") +
               (fieldsInRange ? "valid" : "invalid");
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(child.output, "within local valid");
}

TEST(SystemPlatform, RegionalSettingsComeFromTheEnvironmentsLocale) {
    {
        ScopedEnvironment all("LC_ALL", "C");
        // The "C" locale gives the US short date with a two-digit year and a point for decimals.
        const RegionalSettings c = SystemPlatform().Regional();
        EXPECT_EQ(c.shortDateFormat, "%m/%d/%y");
        EXPECT_EQ(c.decimalSeparator, ".");
    }
    {
        ScopedEnvironment all("LC_ALL", "xx_NOWHERE.UTF-8");  // not installed: the program falls back to "C"
        const RegionalSettings missing = SystemPlatform().Regional();
        EXPECT_EQ(missing.shortDateFormat, "%m/%d/%y");
        EXPECT_EQ(missing.decimalSeparator, ".");
    }
}

TEST(SystemPlatform, RegionalSettingsOfAGermanLocale) {
    // Built for this test only, so the machine needs no German locale installed.
    BuiltLocales locales;
    // Build returns an empty text when it succeeds, else why it failed.
    if (!locales.Build({"de_DE"}).empty())
        GTEST_SKIP() << "localedef could not build the de_DE.UTF-8 locale (package locales missing?)";
    // In a child: the C library keeps a little memory for a locale path given by LOCPATH.
    const ChildResult child = RunInChildProcess([&] {
        ScopedEnvironment path("LOCPATH", locales.Folder());
        ScopedEnvironment all("LC_ALL", BuiltLocales::Name("de_DE"));
        const RegionalSettings german = SystemPlatform().Regional();
        return german.shortDateFormat + " " + german.decimalSeparator;
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    // The German locale writes day, month, then a four-digit year with points between them, and
    // uses a comma for decimals.
    EXPECT_EQ(child.output, "%d.%m.%Y ,");
}

}  // namespace
