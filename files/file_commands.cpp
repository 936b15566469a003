#include "files/file_commands.h"

#include "files/backup_name.h"
#include "files/line_files.h"
#include "files/options_file.h"
#include "settings/exceptions.h"
#include "settings/text_helpers.h"

namespace {

const std::string kSeparator(1, kPathSeparator);

// Writes the lines as a new backup in folder, named after the moment, or after the first later millisecond
// whose name is free: a backup is never replaced, even by another running copy of the program. Gives its path.
std::string WriteBackup(const TStrings& lines, const std::string& folder, LocalDateTime moment,
                        const Platform& platform, FileIo& io) {
    for (int attempt = 1;; ++attempt) {
        const std::string path = folder + BackupFileName(moment, platform);
        // A name seen taken is passed over without writing; the write itself still never takes a taken name.
        if (!platform.FileExists(path) && SaveToNewFile(lines, path, io)) return path;
        if (attempt == kBackupNameTries) throw EFCreateError(path, "a file of that name exists");
        moment = NextMillisecond(moment);
    }
}

}  // namespace

void LoadAtStart(FileWindow& window, const Platform& platform) {
    window.SetProgramFolder(PathFolder(platform.ExecutablePath(), kPathSeparator));
    const std::string optionsPath = OptionsFilePath(window.ProgramFolder());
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

void LoadCommand(FileWindow& window, const Platform& platform, FileIo& io) {
    const std::string optionsPath = OptionsFilePath(window.ProgramFolder());
    if (platform.FileExists(optionsPath)) {
        const std::optional<std::string> remembered = ReadRememberedFolder(optionsPath);
        if (remembered) window.SetChoiceFolder(*remembered);
    }
    const std::optional<std::string> chosen = window.ChooseFile();
    if (!chosen) return;
    TStringList lines;
    LoadFromFile(lines, *chosen);
    window.ShowDocument(*chosen, std::move(lines), *chosen);
    WriteRememberedFolder(optionsPath, PathFolder(*chosen, kPathSeparator), io);
}

void SaveCommand(FileWindow& window, const Platform& platform, FileIo& io) {
    // One reading of the clock, so the date and the time of a Save at midnight belong to the same moment.
    const LocalDateTime now = platform.Now();
    const std::string& iniFileName = window.DocumentPath();
    TStringList onDisk;
    LoadFromFile(onDisk, iniFileName);
    const std::string backupFolder = window.ProgramFolder() + "Backup" + kSeparator;
    if (!platform.DirectoryExists(backupFolder)) platform.CreateDirectory(backupFolder);
    const std::string backupPath = WriteBackup(onDisk, backupFolder, now, platform, io);
    try {
        SaveToFile(window.Document(), iniFileName, io);
    } catch (const EIncompleteFile&) {
        // Only the command knows which backup holds what the file held.
        throw EIncompleteFile(iniFileName, backupPath);
    }
}
