#include "files/read_file.h"

#include "files/file_system.h"
#include "settings/exceptions.h"

std::string ReadFileBytes(const std::string& path, NulByte nul) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) throw EFOpenError(path);
    // A UTF-16 file, for one, is full of NUL bytes: its "lines" would be nonsense, and writing them back would ruin it.
    if (nul == NulByte::IsNotText && bytes->find('\0') != std::string::npos)
        throw EFOpenError(path, "not a text file");
    return std::move(*bytes);
}
