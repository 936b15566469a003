/*
 * Keeps one remembered folder in Options.ini in the program's folder: reading gives the file's
 * first line, and writing replaces the file with that one line through the safe writer.
 */
#include "files/options_file.h"

#include "files/line_files.h"
#include "files/options_text.h"
#include "files/read_file.h"
#include "files/safe_write.h"

std::string OptionsFilePath(const std::string& exeDir) { return exeDir + "Options.ini"; }

std::optional<std::string> ReadRememberedFolder(const std::string& path) {
    std::string bytes = OptionsTextOf(std::string(ReadFileBytes(path, NulByte::IsData).View()));
    // A file written part way or by another program must not make every start and every Load fail.
    if (bytes.find('\0') != std::string::npos) return std::nullopt;
    TStringList lines;
    lines.SetText(std::move(bytes));
    // An empty file or an empty first line counts as no folder remembered.
    if (lines.Count() == 0 || lines.Strings(0).empty()) return std::nullopt;
    return std::string(lines.Strings(0));
}

// A folder with CR or LF would be split into lines, and only its first part read back.
bool FitsOnOneLine(const std::string& folder) { return folder.find_first_of("\r\n") == std::string::npos; }

void WriteRememberedFolder(const std::string& path, const std::string& folder, FileIo& io) {
    TStringList options;
    options.Add(folder);
    WriteFileSafely(path, OptionsBytesOf(options.Text()), io);
}
