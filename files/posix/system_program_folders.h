#pragma once

#include <string>

// Whether folder (ending with "/") is a system prefix's folder for programs, filled by the package manager or an
// install: bin/, sbin/ or games/ of the root, of /usr or of /usr/local, or installFolder, the one this build
// installs the program into (CMake's prefix and bin/, ending with "/"). Compared as written: the program's path
// comes from the system, with no link nor "." in it.
bool IsSystemProgramFolder(const std::string& folder, const std::string& installFolder);
