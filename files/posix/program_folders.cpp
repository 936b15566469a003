// Where a program of this user may keep its files on a POSIX system: whether the user put it in its folder, a
// trial there, and the user's XDG base folders (freedesktop.org's base directories) for the per-user case.
#include "files/platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "files/posix/system_program_folders.h"

namespace {

constexpr char kProgramFolderName[] = "prismvale";

// The user's home folder: $HOME, or the user database's entry when it is unset or empty.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// An XDG base folder: the variable's value where it is an absolute path (a relative one counts as unset,
// as an empty one does), else its default under the home folder; ends with a separator.
std::string BaseFolder(const char* variable, const char* defaultUnderHome) {
    const char* value = std::getenv(variable);
    std::string folder = value && value[0] == '/' ? std::string(value) : HomeFolder() + "/" + defaultUnderHome;
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

bool SystemPlatform::CanCreateFileIn(const std::string& folder) const {
    std::string trial = folder + ".prismvale-trial-XXXXXX";
    const int fd = mkstemp(trial.data());
    if (fd < 0) return false;
    close(fd);
    unlink(trial.c_str());
    return true;
}

// Root owns the system's folders too: the owner alone does not tell an install from a copy root put there.
bool SystemPlatform::IsPlacedByUser(const std::string& programFolder) const {
    if (IsSystemProgramFolder(programFolder, PRISMVALE_INSTALL_PROGRAM_FOLDER)) return false;
    struct stat status {};
    return stat(programFolder.c_str(), &status) == 0 && status.st_uid == geteuid();
}

UserFolders SystemPlatform::ProgramUserFolders() const {
    return {BaseFolder("XDG_CONFIG_HOME", ".config") + kProgramFolderName + "/",
            BaseFolder("XDG_DATA_HOME", ".local/share") + kProgramFolderName + "/"};
}
