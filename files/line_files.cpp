#include "files/line_files.h"

#include <new>

#include "files/read_file.h"
#include "files/safe_write.h"
#include "settings/exceptions.h"

namespace {

// The lines' text, or the program's refusal when it does not fit in memory.
std::string TextWithinMemory(const TStrings& lines, const std::string& path) {
    try {
        return lines.Text();
    } catch (const std::bad_alloc&) {
        throw EFCreateError(path, kNotEnoughMemory);
    }
}

}  // namespace

void LoadFromFile(TStrings& lines, const std::string& path) {
    std::string bytes = ReadFileBytes(path, NulByte::IsNotText);
    // The list keeps the bytes and finds the place of every line in them, which takes memory of its own; the
    // list is replaced only once every place is found.
    try {
        lines.SetText(std::move(bytes));
    } catch (const std::bad_alloc&) {
        throw EFOpenError(path, kNotEnoughMemory);
    }
}

void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io) {
    WriteFileSafely(path, TextWithinMemory(lines, path), io);
}

bool SaveToNewFile(const TStrings& lines, const std::string& path, const std::string& accessOf, FileIo& io) {
    return WriteNewFile(path, TextWithinMemory(lines, path), accessOf, io);
}
