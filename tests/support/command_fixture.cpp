/*
 * Builds what every file command test starts from: an engine ini text with one line per setting,
 * and a program folder and a game folder created inside one temporary folder. The fake platform
 * then reports an executable inside the program folder.
 */
#include "support/command_fixture.h"

#include <algorithm>
#include <filesystem>

#include "settings/settings_table.h"

// Settings follow table order, skipping those in leftOut; a switch gets key=False and any other
// kind key=0, and every line, the last too, ends with eol.
std::string EngineIni(const std::vector<std::string>& leftOut, const std::string& eol) {
    std::string text = "[Window.Layout]" + eol;
    for (const SettingInfo& setting : kSettings) {
        const std::string key(setting.key);
        if (std::find(leftOut.begin(), leftOut.end(), key) != leftOut.end()) continue;
        text += key + (setting.kind == SettingKind::Switch ? "=False" : "=0") + eol;
    }
    return text;
}

FileCommandsTest::FileCommandsTest()
    : programDir(root.Path() + "program" + kPathSeparator),
      gameDir(root.Path() + "game" + kPathSeparator),
      iniPath(gameDir + "UTEngine.ini") {
    std::filesystem::create_directory(programDir);
    std::filesystem::create_directory(gameDir);
    platform.executablePath = programDir + "prismvale";
}

void FileCommandsTest::OpenToEveryone() const {
    namespace fs = std::filesystem;
    // Only the top temporary folder's mode changes, to rwxr-xr-x, so other users may enter and
    // list it.
    fs::permissions(root.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
}
