#pragma once

#include <string>

#include "files/file_io.h"
#include "settings/line_list.h"

// A line list's file: read by the one reader, written by the safe writer.

// Makes the lines those of the file at path. Raises EFOpenError with path when the file cannot be read, is
// not a regular file, is not a text file (it holds a NUL byte) or its lines take more memory than there is;
// the list keeps its lines then.
void LoadFromFile(TStrings& lines, const std::string& path);

// Writes the lines, every one followed by CR LF, over the file at path, through io. Raises as WriteFileSafely,
// and EFCreateError with path and "not enough memory" when their text does not fit in memory.
void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io = SystemFileIo());

// Writes the lines as SaveToFile does into a new file at path, never over one: false, with nothing written,
// when a file of that name is there. The new file takes the access of the file at accessOf, as WriteNewFile
// says. Raises as WriteNewFile and as SaveToFile.
bool SaveToNewFile(const TStrings& lines, const std::string& path, const std::string& accessOf,
                   FileIo& io = SystemFileIo());
