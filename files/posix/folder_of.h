#pragma once

#include <string>

#include "files/platform.h"
#include "lines/text_helpers.h"

// The folder part of a path, ending with the separator, or empty for a bare name.
inline std::string FolderOf(const std::string& path) { return PathFolder(path, kPathSeparator); }

// A folder as open() takes it: an empty folder part means the working folder.
inline std::string OpenableFolder(const std::string& folder) { return folder.empty() ? "." : folder; }
