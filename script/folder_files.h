#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/platform.h"

// A regular file found in a folder, with when it was last written.
struct FolderFile {
    std::string name;        // the file's name alone, as the file commands hold paths
    LocalDateTime modified;  // in local time
    std::int64_t modifiedTicks = 0;  // the same moment in the system's own finer units, for ordering
};

// The regular files in folder (ending with a separator), in no particular order; none when the folder cannot
// be read. Written once per system: script/posix/folder_files.cpp and script/windows/folder_files.cpp.
std::vector<FolderFile> RegularFilesIn(const std::string& folder);
