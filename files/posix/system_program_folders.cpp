/*
 * Tells whether a program's folder is one of a fixed list of system program folders or the build's
 * own install folder. It compares the strings exactly, so "/usr/bin" without its trailing slash
 * matches nothing.
 */
#include "files/posix/system_program_folders.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kSystemProgramFolders[] = {
    "/bin/",     "/sbin/",     "/games/",                                    // the root's (/usr's on most systems)
    "/usr/bin/", "/usr/sbin/", "/usr/games/",                                // the distribution's packages
    "/usr/local/bin/", "/usr/local/sbin/", "/usr/local/games/",              // the administrator's installs
};

}  // namespace

bool IsSystemProgramFolder(const std::string& folder, const std::string& installFolder) {
    if (folder == installFolder) return true;
    return std::any_of(std::begin(kSystemProgramFolders), std::end(kSystemProgramFolders),
                       [&folder](const char* system) { return folder == system; });
}
