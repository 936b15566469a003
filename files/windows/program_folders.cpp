// Where a program of this user may keep its files on Windows: a trial in its own folder, and the user's
// local application data folder for the per-user case (a program under Program Files, say).
#include "files/platform.h"

#include <windows.h>
#include <shlobj.h>

#include "files/windows/full_path.h"
#include "files/windows/wide_text.h"

namespace {

constexpr char kProgramFolderName[] = "Prismvale";

// The user's local application data folder (%LOCALAPPDATA%, such as C:\Users\NAME\AppData\Local), or empty.
std::string LocalAppData() {
    wchar_t* folder = nullptr;
    std::string path;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK) path = Utf8Of(folder);
    CoTaskMemFree(folder);
    return path;
}

}  // namespace

// A file that no other program may open and that goes as soon as it is closed: nothing is left behind.
bool SystemPlatform::CanCreateFileIn(const std::string& folder) const {
    const std::wstring trial = SystemPathOf(folder + ".prismvale-trial-" + std::to_string(GetCurrentProcessId()));
    const HANDLE file = CreateFileW(trial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// The setup installs for the user alone, into a folder of the user's (%LOCALAPPDATA%\Programs\Prismvale), where the
// program keeps its files beside itself and the uninstaller leaves them; a folder the user may not write, such as
// Program Files, the trial leaves.
bool SystemPlatform::IsPlacedByUser(const std::string&) const { return true; }

// Options.ini and the Backup folder both go into one folder of the program's own there.
UserFolders SystemPlatform::ProgramUserFolders() const {
    const std::string folder = LocalAppData() + kPathSeparator + kProgramFolderName + kPathSeparator;
    return {folder, folder};
}
