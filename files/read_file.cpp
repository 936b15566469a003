#include "files/read_file.h"

#include <new>

#include "files/file_system.h"
#include "settings/exceptions.h"

namespace {

// The platform's reading, with a file too big for memory refused in the program's own words.
WholeFile ReadWithinMemory(const std::string& path) {
    try {
        return ReadWholeFile(path);
    } catch (const std::bad_alloc&) {
        throw EFOpenError(path, kNotEnoughMemory);
    }
}

}  // namespace

std::string ReadFileBytes(const std::string& path, NulByte nul) {
    WholeFile file = ReadWithinMemory(path);
    if (file.status == ReadStatus::NotRegular) throw EFOpenError(path, "not a regular file");
    if (file.status != ReadStatus::Done) throw EFOpenError(path);
    // A UTF-16 file, for one, is full of NUL bytes: its "lines" would be nonsense, and writing them back would ruin it.
    if (nul == NulByte::IsNotText && file.bytes.find('\0') != std::string::npos)
        throw EFOpenError(path, "not a text file");
    return std::move(file.bytes);
}
