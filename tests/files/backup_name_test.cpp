#include <gtest/gtest.h>

#include "files/backup_name.h"

namespace {

LocalDateTime At(int hour, int minute, int second, int millisecond, int year = 2011, int month = 3, int day = 14) {
    return LocalDateTime{year, month, day, hour, minute, second, millisecond};
}

struct NameCase {
    const char* what;
    RegionalSettings regional;
    LocalDateTime when;
    const char* expected;
};

const RegionalSettings kGerman{"%d.%m.%Y", ","};
const RegionalSettings kPointDecimal{"%d.%m.%Y", "."};
const RegionalSettings kUnitedStates{"%m/%d/%Y", "."};

TEST(BackupName, FollowsTheUsersDateAndDecimalSeparator) {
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
    for (const NameCase& c : cases)
        EXPECT_EQ(BackupFileName(c.when, c.regional), c.expected) << c.what;
}

struct TimeCase {
    LocalDateTime when;
    const char* expected;
};

TEST(BackupTimeText, IsTheDayFractionInGeneralFormat) {
    const TimeCase cases[] = {
        {At(12, 34, 56, 789), "0,524268391203704"},   // no short form: 15 significant digits
        {At(23, 59, 59, 999), "0,999999988425926"},   // the last moment of the day stays below 1
        {At(0, 0, 8, 640), "0,0001"},                 // the first moment written without an exponent
        {At(0, 0, 8, 639), "9,99884259259259E-5"},    // the last one written with it
        {At(0, 0, 1, 0), "1,15740740740741E-5"},
        {At(0, 0, 0, 1), "1,15740740740741E-8"},
        {At(0, 0, 0, 0), "0"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(BackupTimeText(c.when, kGerman), c.expected)
            << c.when.hour << ":" << c.when.minute << ":" << c.when.second << "." << c.when.millisecond;
}

TEST(FormatGeneral, WritesAnySeparatorAndDropsTrailingZeros) {
    EXPECT_EQ(FormatGeneral(0.125, "."), "0.125");
    EXPECT_EQ(FormatGeneral(0.5, "\xD9\xAB"), "0\xD9\xAB" "5");  // a separator of more than one byte
    EXPECT_EQ(FormatGeneral(2.5, ","), "2,5");
    EXPECT_EQ(FormatGeneral(1.0, ","), "1");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, "."), "0.333333333333333");
    EXPECT_EQ(FormatGeneral(2.0 / 3.0, "."), "0.666666666666667");
    EXPECT_EQ(FormatGeneral(0.00025, "."), "0.00025");
    EXPECT_EQ(FormatGeneral(-0.5, "."), "-0.5");
}

struct DateCase {
    const char* pattern;
    LocalDateTime when;
    const char* expected;
};

TEST(FormatShortDate, UnderstandsTheCommonConversions) {
    const DateCase cases[] = {
        {"%d.%m.%Y", At(0, 0, 0, 0, 2011, 3, 14), "14.03.2011"},
        {"%d.%m.%y", At(0, 0, 0, 0, 2009, 1, 5), "05.01.09"},
        {"%e/%m/%Y", At(0, 0, 0, 0, 2011, 3, 4), " 4/03/2011"},
        {"%D", At(0, 0, 0, 0, 2011, 3, 14), "03/14/11"},
        {"%F", At(0, 0, 0, 0, 2011, 3, 14), "2011-03-14"},
        {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", At(0, 0, 0, 0, 2011, 3, 14),
         "2011\xE5\xB9\xB4" "03\xE6\x9C\x88" "14\xE6\x97\xA5"},  // text of the pattern kept byte for byte
        {"100%% %d", At(0, 0, 0, 0, 2011, 3, 14), "100% 14"},
        {"%q %d", At(0, 0, 0, 0, 2011, 3, 14), "%q 14"},           // an unknown conversion stays as written
        {"%d%", At(0, 0, 0, 0, 2011, 3, 14), "14%"},                // a lone "%" at the end too
        {"%-m/%-d/%Y", At(0, 0, 0, 0, 2011, 3, 4), "3/4/2011"},     // no leading zero
        {"%-m/%-d/%Y", At(0, 0, 0, 0, 2011, 12, 24), "12/24/2011"},
        {"%-d.%-m.%-y", At(0, 0, 0, 0, 2009, 1, 5), "5.1.9"},
        {"%-Y %-", At(0, 0, 0, 0, 2011, 3, 14), "%-Y %-"},          // no other letter takes the flag
    };
    for (const DateCase& c : cases) EXPECT_EQ(FormatShortDate(c.when, c.pattern), c.expected) << c.pattern;
}

TEST(FileNameSafe, ReplacesEveryCharacterAFileNameCannotHold) {
    EXPECT_EQ(FileNameSafe("a/b\\c:d*e?f\"g<h>i|j"), "a-b-c-d-e-f-g-h-i-j");
    EXPECT_EQ(FileNameSafe("14.03.2011 \xD0\xB8"), "14.03.2011 \xD0\xB8");
}

}  // namespace
