#include "files/file_system.h"

#include <windows.h>

#include "files/platform.h"
#include "files/windows/handle.h"
#include "files/windows/open_path.h"
#include "files/windows/wide_text.h"
#include "settings/text_helpers.h"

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
TemporaryFile::TemporaryFile(const std::string& target, bool) : target_(target) {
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
    if (!path_.empty() && !kept_) DeleteFileW(WideOf(path_).c_str());
}

// ReplaceFileW gives the new file the old one's attributes and security as it takes its place.
bool TemporaryFile::TakeOver(const ExistingFile&) { return true; }

bool TemporaryFile::GiveName() { return !path_.empty(); }
