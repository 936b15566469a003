#include "files/options_file.h"

#include <cstdio>
#include <memory>

#include "settings/exceptions.h"
#include "settings/line_list.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The file's bytes as they are, a NUL included; raises EFOpenError with path when it cannot be read.
std::string ReadBytes(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw EFOpenError(path);
    std::string bytes;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    if (std::ferror(file.get())) throw EFOpenError(path);
    return bytes;
}

}  // namespace

std::string OptionsFilePath(const std::string& exeDir) { return exeDir + "Options.ini"; }

std::optional<std::string> ReadRememberedFolder(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    // A file written part way or by another program must not make every start and every Load fail.
    if (bytes.find('\0') != std::string::npos) return std::nullopt;
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty() || lines.front().empty()) return std::nullopt;
    return lines.front();
}

void WriteRememberedFolder(const std::string& path, const std::string& folder, FileIo& io) {
    TStringList options;
    options.Add(folder);
    SaveLinesSafely(options, path, io);
}
