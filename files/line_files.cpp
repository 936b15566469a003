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
    const std::string bytes = ReadFileBytes(path, NulByte::IsNotText);
    // A file's lines take several times its size; the list is replaced only once they are all made.
    try {
        lines.SetText(bytes);
    } catch (const std::bad_alloc&) {
        throw EFOpenError(path, kNotEnoughMemory);
    }
}

void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io) {
    WriteFileSafely(path, TextWithinMemory(lines, path), io);
}

bool SaveToNewFile(const TStrings& lines, const std::string& path, FileIo& io) {
    return WriteNewFile(path, TextWithinMemory(lines, path), io);
}
