#pragma once

#include <string>

#include "files/file_io.h"
#include "settings/line_list.h"

// A line list's file: read by the one reader, written by the safe writer.

// Makes the lines those of the file at path. Raises EFOpenError with path when the file cannot be read or is
// not a text file (it holds a NUL byte); the list keeps its lines then.
void LoadFromFile(TStrings& lines, const std::string& path);

// Writes the lines, every one followed by CR LF, over the file at path, through io. Raises as WriteFileSafely.
void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io = SystemFileIo());
