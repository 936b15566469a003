#pragma once

// Lines loaded from and saved to real files in a folder of their own; shared by the cases that hold on every
// system and the POSIX-only ones in posix/, so one fixture type serves both.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"

class FileRoundTrip : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Path() + name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        WriteBytes(PathOf(name), bytes);
        return PathOf(name);
    }

    TempFolder folder;
};
