/*
 * Checks how a backup file name is built from a moment. The date follows the user's short date
 * format, and the time is the fraction of the day in general number format with the user's decimal
 * separator. Stepping to the next millisecond carries through every field and the calendar, and
 * characters a file name cannot hold are replaced.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "files/backup_name.h"
#include "moment.h"
#include "support/german_regional.h"
#include "support/test_platform.h"

namespace {

struct NameCase {
    const char* what;
    RegionalSettings regional;
    LocalDateTime when;
    const char* expected;
};

const RegionalSettings kGerman = GermanRegional();
// German date order with a point as the decimal separator, so only the separator differs from
// kGerman.
const RegionalSettings kPointDecimal{GermanRegional().shortDateFormat, "."};
const RegionalSettings kUnitedStates = UnitedStatesRegional();

TEST(BackupName, FollowsTheUsersDateAndDecimalSeparator) {
    // Every expected name shows 14.03.2011, the day At gives when no date is passed. Noon is half
    // a day, so it shows as 0,5, and 4.320 seconds is 4.32 / 86400, which is 5E-5.
    const NameCase cases[] = {
        {"noon, decimal comma", kGerman, At(12, 0, 0, 0), "UTEngine.ini.-14.03.2011 0,5-.ini"},
        {"six in the morning", kGerman, At(6, 0, 0, 0), "UTEngine.ini.-14.03.2011 0,25-.ini"},
        {"six in the evening", kGerman, At(18, 0, 0, 0), "UTEngine.ini.-14.03.2011 0,75-.ini"},
        {"noon, decimal point", kPointDecimal, At(12, 0, 0, 0), "UTEngine.ini.-14.03.2011 0.5-.ini"},
        {"midnight", kGerman, At(0, 0, 0, 0), "UTEngine.ini.-14.03.2011 0-.ini"},
        {"exponent form", kGerman, At(0, 0, 4, 320), "UTEngine.ini.-14.03.2011 5E-5-.ini"},
        {"exponent form with digits", kPointDecimal, At(0, 0, 3, 733), "UTEngine.ini.-14.03.2011 4.32060185185185E-5-.ini"},
        {"month/day/year locale", kUnitedStates, At(12, 0, 0, 0), "UTEngine.ini.-03-14-2011 0.5-.ini"},
    };
    for (const NameCase& c : cases) {
        // A fresh platform for each case, so one case's regional settings never reach the next.
        TestPlatform platform;
        platform.regional = c.regional;
        EXPECT_EQ(BackupFileName(c.when, platform), c.expected) << c.what;
    }
}

struct TimeCase {
    LocalDateTime when;
    const char* expected;
};

TEST(BackupTimeText, IsTheDayFractionInGeneralFormat) {
    // 8.640 seconds is exactly 0,0001 of a day; one millisecond less falls below that and is
    // written with an exponent.
    const TimeCase cases[] = {
        {At(12, 34, 56, 789), "0,524268391203704"},   // no short form: 15 significant digits
        {At(23, 59, 59, 999), "0,999999988425926"},   // the last moment of the day stays below 1
        {At(0, 0, 8, 640), "0,0001"},                 // the first moment written without an exponent
        {At(0, 0, 8, 639), "9,99884259259259E-5"},    // the last one written with it
        {At(0, 0, 1, 0), "1,15740740740741E-5"},
        {At(0, 0, 0, 1), "1,15740740740741E-8"},
        {At(0, 0, 0, 0), "0"},
    };
    // The streamed time names the failing case, since the cases carry no label.
    for (const TimeCase& c : cases)
        EXPECT_EQ(BackupTimeText(c.when, kGerman), c.expected)
            << c.when.hour << ":" << c.when.minute << ":" << c.when.second << "." << c.when.millisecond;
}

TEST(FormatGeneral, WritesAnySeparatorAndDropsTrailingZeros) {
    EXPECT_EQ(FormatGeneral(0.125, "."), "0.125");
    EXPECT_EQ(FormatGeneral(0.5, "\xD9\xAB"), "0\xD9\xAB" "5");  // a separator of more than one byte
    EXPECT_EQ(FormatGeneral(2.5, ","), "2,5");
    EXPECT_EQ(FormatGeneral(1.0, ","), "1");
    // Fifteen significant digits, so one third ends in 3, and two thirds rounds its last digit up
    // to 7.
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, "."), "0.333333333333333");
    EXPECT_EQ(FormatGeneral(2.0 / 3.0, "."), "0.666666666666667");
    // 2.5E-4 is not below 0,0001, so it is written without an exponent.
    EXPECT_EQ(FormatGeneral(0.00025, "."), "0.00025");
    EXPECT_EQ(FormatGeneral(-0.5, "."), "-0.5");
}

struct StepCase {
    LocalDateTime from;
    LocalDateTime to;
};

// Every field is padded to a fixed width, so comparing the text compares the whole moment, and a
// failure shows it.
std::string Shown(const LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.millisecond);
    return text;
}

TEST(NextMillisecond, CarriesIntoEveryFieldAndTheCalendar) {
    const StepCase cases[] = {
        {At(12, 0, 0, 0), At(12, 0, 0, 1)},
        {At(12, 0, 0, 999), At(12, 0, 1, 0)},
        {At(12, 0, 59, 999), At(12, 1, 0, 0)},
        {At(12, 59, 59, 999), At(13, 0, 0, 0)},
        {At(23, 59, 59, 999), At(0, 0, 0, 0, 2011, 3, 15)},
        {At(23, 59, 59, 999, 2011, 3, 31), At(0, 0, 0, 0, 2011, 4, 1)},
        {At(23, 59, 59, 999, 2011, 4, 30), At(0, 0, 0, 0, 2011, 5, 1)},
        {At(23, 59, 59, 999, 2011, 4, 29), At(0, 0, 0, 0, 2011, 4, 30)},
        {At(23, 59, 59, 999, 2011, 2, 28), At(0, 0, 0, 0, 2011, 3, 1)},
        {At(23, 59, 59, 999, 2012, 2, 28), At(0, 0, 0, 0, 2012, 2, 29)},
        {At(23, 59, 59, 999, 2012, 2, 29), At(0, 0, 0, 0, 2012, 3, 1)},
        {At(23, 59, 59, 999, 1900, 2, 28), At(0, 0, 0, 0, 1900, 3, 1)},  // a century: no leap year
        {At(23, 59, 59, 999, 2000, 2, 28), At(0, 0, 0, 0, 2000, 2, 29)},  // every fourth century is one
        {At(23, 59, 59, 999, 2011, 12, 31), At(0, 0, 0, 0, 2012, 1, 1)},
    };
    for (const StepCase& c : cases) EXPECT_EQ(Shown(NextMillisecond(c.from)), Shown(c.to)) << Shown(c.from);
}

TEST(BackupName, OfTheNextMillisecondSortsAfterAndTurnsTheDateAtMidnight) {
    TestPlatform platform;
    // One millisecond after noon adds 1/86400000 of a day: 0,5 becomes 0,500000011574074, which
    // sorts after the noon name.
    EXPECT_EQ(BackupFileName(NextMillisecond(At(12, 0, 0, 0)), platform),
              "UTEngine.ini.-14.03.2011 0,500000011574074-.ini");
    // The step past the last moment of the year turns the date to the next year, and the fraction
    // back to 0.
    EXPECT_EQ(BackupFileName(NextMillisecond(At(23, 59, 59, 999, 2011, 12, 31)), platform),
              "UTEngine.ini.-01.01.2012 0-.ini");
}

TEST(FileNameSafe, ReplacesEveryCharacterAFileNameCannotHold) {
    EXPECT_EQ(FileNameSafe("a/b\\c:d*e?f\"g<h>i|j"), "a-b-c-d-e-f-g-h-i-j");
    // A character of more than one byte, the dots and the space are all kept as they are.
    EXPECT_EQ(FileNameSafe("14.03.2011 \xD0\xB8"), "14.03.2011 \xD0\xB8");
}

}  // namespace
