#include "files/file_system.h"

#include <windows.h>

#include "files/platform.h"
#include "files/windows/native_file_record.h"
#include "files/windows/handle.h"
#include "files/windows/open_path.h"
#include "files/windows/full_path.h"
#include "lines/text_helpers.h"

// windows.h declares a function OpenFile, which hides the class of that name from here on.
using OwnedFile = class OpenFile;

namespace {

constexpr int kTemporaryNameTries = 100;

// A name beside the target that a temporary file can take: ".<name>.<process>-<count>.tmp".
std::string TemporaryName(const std::string& target) {
    static unsigned counter = 0;
    const std::string folder = PathFolder(target, kPathSeparator);
    const std::string name = target.substr(folder.size());
    return folder + "." + name + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) +
           ".tmp";
}

}  // namespace

// Windows has no nameless files: the file is named from the start and removed again unless it is kept. No
// other program may open it while it is written.
TemporaryFile::TemporaryFile(const std::string& target, NewFileAccess) : target_(target) {
    if (IsDevicePath(target)) return;  // no file takes a device's place
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = TemporaryName(target);
        const HANDLE handle = OpenPath(name, GENERIC_WRITE, 0, CREATE_NEW);
        if (handle != INVALID_HANDLE_VALUE) {
            file_ = OwnedFile(FileHandleOf(handle));
            path_ = name;
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return;
    }
}

TemporaryFile::~TemporaryFile() {
    file_.Close();
    if (!path_.empty() && !kept_) DeleteFileW(SystemPathOf(path_).c_str());
}

// The old file's attributes (hidden, system, archive, not indexed...); ReplaceFileW gives it the old file's
// security as it takes its place. A read-only file never gets this far.
bool TemporaryFile::TakeOver(const ExistingFile& old) {
    FILE_BASIC_INFO basic{};  // times of zero stay as they are
    basic.FileAttributes = old.record->attributes & ~DWORD(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY);
    if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(HandleOf(file_.Handle()), FileBasicInfo, &basic, sizeof basic) != 0;
}

bool TemporaryFile::GiveName() { return !path_.empty(); }
