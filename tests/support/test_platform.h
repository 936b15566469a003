#pragma once

#include <string>

#include "files/platform.h"
#include "support/german_regional.h"

// The real file system, with the program's path, the clock and the regional settings chosen by the test.
class TestPlatform : public SystemPlatform {
public:
    std::string ExecutablePath() const override { return executablePath; }
    LocalDateTime Now() const override {
        ++clockReadings;
        return now;
    }
    RegionalSettings Regional() const override { return regional; }
    bool CreateDirectory(const std::string& path, FolderAccess access) const override {
        ++foldersCreated;
        return SystemPlatform::CreateDirectory(path, access);
    }

    std::string executablePath;
    LocalDateTime now{2011, 3, 14, 12, 0, 0, 0};
    RegionalSettings regional = GermanRegional();
    mutable int clockReadings = 0;
    mutable int foldersCreated = 0;  // attempts, successful or not
};
