#pragma once

#include <optional>
#include <string>

#include "files/file_io.h"

// Options.ini beside the program: one line, the folder of the file the Load command last opened, in the form
// that options_text.h gives.

// The options file's full path in the program's folder.
std::string OptionsFilePath(const std::string& exeDir);

// The remembered folder (line 0, unchanged), or nothing when the file holds no usable one: no line,
// an empty first line, or a NUL byte. Raises EFOpenError with path when the file cannot be read.
std::optional<std::string> ReadRememberedFolder(const std::string& path);

// Whether folder can be the options file's one line: a folder whose name holds a line break (CR or LF) would
// be read back as another folder.
bool FitsOnOneLine(const std::string& folder);

// Replaces the options file with the one line folder + CR LF, written through io.
void WriteRememberedFolder(const std::string& path, const std::string& folder, FileIo& io);
