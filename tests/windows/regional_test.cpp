// The backup's name in the user's regional settings. ctest runs this once for each regional setting, chosen
// through the Wine process's LC_ALL, and names it in PRISMVALE_REGION.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "files/backup_name.h"
#include "support/command_fixture.h"
#include "windows_files.h"

namespace {

// The real clock would make every name different: this one stops at noon on 14 March 2011.
class RealRegionAtNoon : public SystemPlatform {
public:
    std::string ExecutablePath() const override { return executablePath; }
    LocalDateTime Now() const override { return {2011, 3, 14, 12, 0, 0, 0}; }
    std::string executablePath;
};

// The date as the system's own formatter writes the user's short date, as it stands in a file name.
std::string SystemShortDate(const SYSTEMTIME& day) {
    wchar_t text[100] = {};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, text, 100, nullptr);
    std::string date = Utf8Of(text);
    for (char& c : date)
        if (c == '/') c = '-';
    return date;
}

struct Region {
    std::string name;
    std::vector<std::string> dates;  // the date texts of 14 March 2011 that region writes
    std::string decimal;
};

// Windows writes a German short date as dd.MM.yyyy; Wine's own data of the region as d.M.yyyy.
const Region kRegions[] = {
    {"de-DE", {"14.03.2011", "14.3.2011"}, ","},
    {"en-US", {"3-14-2011"}, "."},
};

const Region* NamedRegion() {
    const char* name = std::getenv("PRISMVALE_REGION");
    for (const Region& region : kRegions)
        if (name && region.name == name) return &region;
    return nullptr;
}

class RegionalBackup : public FileCommandsTest {};

TEST_F(RegionalBackup, NamesTheBackupOfASave) {
    RealRegionAtNoon region;
    region.executablePath = programDir + "prismvale.exe";
    WriteBytes(iniPath, "Bloom=True\r\n");
    window.choices = {iniPath};
    LoadAtStart(window, region);
    LoadCommand(window, region);
    SaveCommand(window, region);
    const Region* expected = NamedRegion();
    ASSERT_NE(expected, nullptr) << "PRISMVALE_REGION names no region of this test";
    const std::string date = SystemShortDate({2011, 3, 1, 14, 12, 0, 0, 0});
    EXPECT_NE(std::find(expected->dates.begin(), expected->dates.end(), date), expected->dates.end())
        << date << ": the region is not in force";
    const std::string name = "UTEngine.ini.-" + date + " 0" + expected->decimal + "5-.ini";
    EXPECT_EQ(FolderEntries(BackupDir()), std::vector<std::string>{name});
}

}  // namespace
