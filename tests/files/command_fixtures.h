#pragma once

// The start-up, Load and Save fixtures, shared by the cases that hold on every system and the POSIX-only ones
// in posix/. Not in an anonymous namespace: the cases of one fixture stand in two files, and GoogleTest wants
// one fixture type for them all.
#include <string>

#include "support/command_fixture.h"

class StartUp : public FileCommandsTest {};

class Load : public FileCommandsTest {
protected:
    void SetUp() override {
        WriteBytes(iniPath, EngineIni({"Bloom"}));
        LoadAtStart(window, platform);  // no Options.ini yet: an empty window
    }
};

inline const std::string kOnDisk = "[Window.Layout]\nBloom=True\nDetailMode=1";  // LF line ends, no final break
inline const std::string kOnDiskAsLines = "[Window.Layout]\r\nBloom=True\r\nDetailMode=1\r\n";
inline const std::string kBackupAtNoon = "UTEngine.ini.-14.03.2011 0,5-.ini";

// A file loaded through the Load command, so the window holds it as the document with its settings read.
class Save : public FileCommandsTest {
protected:
    void SetUp() override {
        WriteBytes(iniPath, kOnDisk);
        LoadAtStart(window, platform);
        window.choices = {iniPath};
        LoadCommand(window, platform);
        window.document.SetValues("DetailMode", "2");  // an edit
    }
    std::string Edited() const { return "[Window.Layout]\r\nBloom=TRUE\r\nDetailMode=2\r\n"; }
    std::string BackupPath(const std::string& name = kBackupAtNoon) const { return BackupDir() + name; }
};
