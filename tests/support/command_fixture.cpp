#include "support/command_fixture.h"

#include <algorithm>

#include "settings/settings_table.h"

std::string EngineIni(const std::vector<std::string>& leftOut, const std::string& eol) {
    std::string text = "[Engine.Engine]" + eol;
    for (const SettingInfo& setting : kSettings) {
        const std::string key(setting.key);
        if (std::find(leftOut.begin(), leftOut.end(), key) != leftOut.end()) continue;
        text += key + (setting.kind == SettingKind::Switch ? "=False" : "=0") + eol;
    }
    return text;
}

FileCommandsTest::FileCommandsTest()
    : programDir(root.Path() + "program/"), gameDir(root.Path() + "game/"), iniPath(gameDir + "UTEngine.ini") {
    mkdir(programDir.c_str(), 0755);
    mkdir(gameDir.c_str(), 0755);
    platform.executablePath = programDir + "prismvale";
}

void FileCommandsTest::OpenToEveryone() const { chmod(root.Path().c_str(), 0755); }
