#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/headless_file_window.h"
#include "files/file_commands.h"
#include "support/temp_folder.h"
#include "support/test_platform.h"

// An engine ini with all 28 settings readable, except the keys left out; lines end with eol.
std::string EngineIni(const std::vector<std::string>& leftOut = {}, const std::string& eol = "\r\n");

// A program folder (where the program "runs") and a game folder, both inside one temporary folder.
class FileCommandsTest : public ::testing::Test {
protected:
    FileCommandsTest();

    std::string OptionsPath() const { return programDir + "Options.ini"; }
    std::string BackupDir() const { return programDir + "Backup" + kPathSeparator; }
    // Makes everything under the temporary folder reachable for another user.
    void OpenToEveryone() const;

    TempFolder root;
    std::string programDir;  // ExeDir
    std::string gameDir;
    std::string iniPath;     // gameDir + "UTEngine.ini"
    HeadlessFileWindow window;
    TestPlatform platform;
};
