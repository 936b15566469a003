/*
 * Decides where Options.ini and the Backup folder go, beside the program or in the user's folders,
 * and creates a folder with any missing parents through the Platform.
 */
#include "files/program_files.h"

ProgramFilePlaces BesideProgram(const std::string& exeDir) {
    return {exeDir + "Options.ini", exeDir + "Backup" + kPathSeparator};
}

ProgramFilePlaces PlaceProgramFiles(const Platform& platform, const std::string& exeDir) {
    // A system's install is tried no further: not even the trial's file goes into it.
    if (platform.IsPlacedByUser(exeDir) && platform.CanCreateFileIn(exeDir)) return BesideProgram(exeDir);
    const UserFolders user = platform.ProgramUserFolders();
    return {user.settings + "Options.ini", user.data + "Backup" + kPathSeparator, FolderAccess::OwnerOnly};
}

std::vector<std::string> CreateFolderWithParents(const Platform& platform, const std::string& folder,
                                                 FolderAccess access) {
    std::string path = folder;
    while (path.size() > 1 && path.back() == kPathSeparator) path.pop_back();
    // Trailing separators are stripped first, keeping one for a root "/". An empty path, or a
    // folder that exists, makes nothing.
    if (path.empty() || platform.DirectoryExists(path)) return {};
    std::vector<std::string> made;
    const std::size_t parentEnd = path.find_last_of(kPathSeparator);
    // For "/a/b" the parent "/a" is made first; a parentEnd of 0 means the parent is the root, so
    // the recursion stops.
    if (parentEnd != std::string::npos && parentEnd > 0)
        made = CreateFolderWithParents(platform, path.substr(0, parentEnd), FolderAccess::Usual);
    // A failed creation leaves the folder out of the list.
    if (platform.CreateDirectory(path, access)) made.push_back(path);
    return made;
}
