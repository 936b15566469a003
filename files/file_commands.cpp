#include "files/file_commands.h"

#include "files/backup_name.h"
#include "files/file_system.h"
#include "files/line_files.h"
#include "files/options_file.h"
#include "files/file_errors.h"
#include "lines/text_helpers.h"

#include <vector>

namespace {

const std::string kSeparator(1, kPathSeparator);

// The file's part of Load, after the choice: the file becomes the document, its settings are read, its
// folder is remembered last, unless no one line can hold it.
void OpenChosenFile(FileWindow& window, const Platform& platform, const std::string& chosen, FileIo& io) {
    TStringList lines;
    LoadFromFile(lines, chosen);
    window.ShowDocument(chosen, std::move(lines), chosen);
    const std::string folder = PathFolder(chosen, kPathSeparator);
    if (!FitsOnOneLine(folder)) return;
    const std::string optionsPath = window.FilePlaces().optionsFile;
    // A per-user folder may not exist yet; the program's own folder always does.
    CreateFolderWithParents(platform, PathFolder(optionsPath, kPathSeparator), FolderAccess::Usual);
    WriteRememberedFolder(optionsPath, folder, io);
}

// Writes the lines of the file on disk as a new backup in folder, named after the moment, or after the first
// later millisecond whose name is free: a backup is never replaced, even by another running copy of the
// program. It takes the access of the file, so that it is open to no one the file is closed to. Gives its path.
std::string WriteBackup(OpenLinesFile& file, const std::string& folder, LocalDateTime moment,
                        const Platform& platform, FileIo& io) {
    for (int attempt = 1;; ++attempt) {
        const std::string path = folder + BackupFileName(moment, platform);
        // A name seen taken is passed over without writing; the write itself still never takes a taken name.
        if (!platform.FileExists(path) && CopyLinesToNewFile(file, path, io)) return path;
        if (attempt == kBackupNameTries) throw EFCreateError(path, "a file of that name exists");
        moment = NextMillisecond(moment);
    }
}

// WriteBackup, for a Backup folder made for it just now (madeFolders, top down): when the file cannot be read
// as lines after all, the folders go again, as though it had been read whole before they were made.
std::string WriteBackupOrUnmake(OpenLinesFile& file, const std::string& folder,
                                const std::vector<std::string>& madeFolders, LocalDateTime moment,
                                const Platform& platform, FileIo& io) {
    try {
        return WriteBackup(file, folder, moment, platform, io);
    } catch (const EFOpenError&) {
        for (auto made = madeFolders.rbegin(); made != madeFolders.rend(); ++made) RemoveEmptyFolder(*made);
        throw;
    }
}

// Refuses a Backup folder that is a link another user may have planted, which would take the backups
// wherever it points, with the path the backup would have had.
void RefusePlantedBackupFolder(const std::string& folder, const LocalDateTime& now, const Platform& platform) {
    const std::string link = folder.substr(0, folder.size() - 1);  // without its separator
    if (!FinalTarget(link)) throw EFCreateError(folder + BackupFileName(now, platform));
}

// Save's first part: the file as it is on disk becomes a new backup in the Backup folder, made where it is
// missing. Gives the backup's path. The file is closed again when this returns: on Windows a file open for
// reading cannot be replaced.
std::string BackUpFileOnDisk(const std::string& file, const ProgramFilePlaces& places, const LocalDateTime& now,
                             const Platform& platform, FileIo& io) {
    // A file on disk that cannot be opened fails the Save before anything is made for its backup.
    OpenLinesFile onDisk(file);
    std::vector<std::string> madeFolders;
    if (!platform.DirectoryExists(places.backupFolder))
        madeFolders = CreateFolderWithParents(platform, places.backupFolder, places.backupAccess);
    // Looked at once the folder is there: in a sticky folder no one else can then put a link in its place.
    RefusePlantedBackupFolder(places.backupFolder, now, platform);
    // The backup is written as the file's lines are read, never held whole: a failed reading removes it.
    return WriteBackupOrUnmake(onDisk, places.backupFolder, madeFolders, now, platform, io);
}

void LoadRememberedFile(FileWindow& window, const Platform& platform) {
    const std::string optionsPath = window.FilePlaces().optionsFile;
    if (!platform.FileExists(optionsPath)) return;
    const std::optional<std::string> remembered = ReadRememberedFolder(optionsPath);
    if (!remembered) return;
    window.SetChoiceFolder(*remembered);
    // The doubled separator after a remembered folder ending in one is kept: the system reads it as one.
    const std::string iniPath = *remembered + kSeparator + "UTEngine.ini";
    if (!platform.FileExists(iniPath)) return;
    TStringList lines;
    LoadFromFile(lines, iniPath);
    window.ShowDocument(iniPath, std::move(lines), *remembered + "UTEngine.ini");
}

}  // namespace

void DecideProgramFiles(FileWindow& window, const Platform& platform) {
    window.SetProgramFolder(PathFolder(platform.ExecutablePath(), kPathSeparator));
    window.SetFilePlaces(PlaceProgramFiles(platform, window.ProgramFolder()));
}

void LoadAtStart(FileWindow& window, const Platform& platform, const std::optional<std::string>& fileToOpen,
                 FileIo& io) {
    DecideProgramFiles(window, platform);
    if (fileToOpen)
        OpenChosenFile(window, platform, *fileToOpen, io);
    else
        LoadRememberedFile(window, platform);
}

void LoadCommand(FileWindow& window, const Platform& platform, FileIo& io) {
    const std::string optionsPath = window.FilePlaces().optionsFile;
    if (platform.FileExists(optionsPath)) {
        const std::optional<std::string> remembered = ReadRememberedFolder(optionsPath);
        if (remembered) window.SetChoiceFolder(*remembered);
    }
    const std::optional<std::string> chosen = window.ChooseFile();
    if (!chosen) return;
    OpenChosenFile(window, platform, *chosen, io);
}

void SaveCommand(FileWindow& window, const Platform& platform, FileIo& io) {
    // One reading of the clock, so the date and the time of a Save at midnight belong to the same moment.
    const LocalDateTime now = platform.Now();
    const std::string& iniFileName = window.DocumentPath();
    const std::string backupPath = BackUpFileOnDisk(iniFileName, window.FilePlaces(), now, platform, io);
    try {
        SaveToFile(window.Document(), iniFileName, io);
    } catch (const EIncompleteFile&) {
        // Only the command knows which backup holds what the file held.
        throw EIncompleteFile(iniFileName, backupPath);
    }
}
