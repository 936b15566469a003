// Backup names in the locales of a POSIX system, built for the test, and its own date formatting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/backup_name.h"
#include "moment.h"
#include "support/built_locales.h"
#include "support/child_process.h"
#include "support/scoped_environment.h"

namespace {

struct LocaleCase {
    const char* locale;  // built from its source for the test
    const char* expected;
    const char* why;
};

// The name in a locale of the system, made in a child that takes the locale from the environment.
std::string NameInLocale(const BuiltLocales& locales, const std::string& locale, const LocalDateTime& when) {
    const ChildResult child = RunInChildProcess([&] {
        ScopedEnvironment path("LOCPATH", locales.Folder());
        ScopedEnvironment all("LC_ALL", BuiltLocales::Name(locale));
        return BackupFileName(when, SystemPlatform());
    });
    return child.ran ? child.output : "no child: " + child.skipReason;
}

TEST(BackupName, WritesEveryConversionOfTheLocalesShortDate) {
    const LocaleCase cases[] = {
        {"de_DE", "UTEngine.ini.-14.03.2011 0,5-.ini", "%d.%m.%Y"},
        {"fa_IR", "UTEngine.ini.-۱۱-۰۳-۱۴ 0.5-.ini", "%Oy/%Om/%Od: Persian digits"},
        {"my_MM", "UTEngine.ini.-၂၀၁၁ မတ် ၁၄ တနင်္လာ 0.5-.ini", "%OC%Oy %b %Od %A: Burmese digits, month, weekday"},
        {"th_TH", "UTEngine.ini.-14-03-2554 0.5-.ini", "%d/%m/%Ey: the Buddhist era's year"},
        {"ar_EG", "UTEngine.ini.-14 مار, 2011 0.5-.ini", "%d %b, %Y: the month's short name"},
        {"ps_AF", "UTEngine.ini.-د 2011 د مارچ 14 0٫5-.ini", "د %Y د %B %e: the month's name, the Arabic separator"},
    };
    std::vector<std::string> sources;
    for (const LocaleCase& c : cases) sources.push_back(c.locale);
    BuiltLocales locales;
    const std::vector<std::string> missing = locales.Build(sources);
    if (missing.size() == sources.size()) GTEST_SKIP() << "localedef could build no locale (package locales missing?)";
    EXPECT_TRUE(missing.empty()) << "not built: " << missing.front();
    for (const LocaleCase& c : cases) {
        const std::string name = NameInLocale(locales, c.locale, At(12, 0, 0, 0));
        EXPECT_EQ(name.find('%'), std::string::npos) << c.locale << ": " << name;
        EXPECT_EQ(name, c.expected) << c.locale << ", " << c.why;
    }
}

struct DateCase {
    const char* pattern;
    LocalDateTime when;
    const char* expected;
};

TEST(SystemPlatformFormatDate, UnderstandsTheCommonConversions) {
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
    };
    // The C locale's, whatever the environment of the test run names.
    const ChildResult child = RunInChildProcess([&] {
        ScopedEnvironment all("LC_ALL", "C");
        std::string results;
        for (const DateCase& c : cases) results += SystemPlatform().FormatDate(c.when, c.pattern) + "\n";
        return results;
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    std::string expected;
    for (const DateCase& c : cases) expected += std::string(c.expected) + "\n";
    EXPECT_EQ(child.output, expected);
}

}  // namespace
