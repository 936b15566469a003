#include "files/file_commands.h"

#include "files/backup_name.h"
#include "files/line_files.h"
#include "files/options_file.h"
#include "settings/text_helpers.h"

namespace {

const std::string kSeparator(1, kPathSeparator);

// The file's part of Load, after the choice: the file becomes the document, its settings are read, its
// folder is remembered last.
void OpenChosenFile(FileWindow& window, const Platform& platform, const std::string& chosen, FileIo& io) {
    TStringList lines;
    LoadFromFile(lines, chosen);
    window.ShowDocument(chosen, std::move(lines), chosen);
    const std::string optionsPath = window.FilePlaces().optionsFile;
    // A per-user folder may not exist yet; the program's own folder always does.
    CreateFolderWithParents(platform, PathFolder(optionsPath, kPathSeparator));
    WriteRememberedFolder(optionsPath, PathFolder(chosen, kPathSeparator), io);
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

void LoadAtStart(FileWindow& window, const Platform& platform, const std::optional<std::string>& fileToOpen,
                 FileIo& io) {
    window.SetProgramFolder(PathFolder(platform.ExecutablePath(), kPathSeparator));
    window.SetFilePlaces(PlaceProgramFiles(platform, window.ProgramFolder()));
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
    const std::string backupName = BackupFileName(platform.Now(), platform.Regional());
    const std::string& iniFileName = window.DocumentPath();
    TStringList onDisk;
    LoadFromFile(onDisk, iniFileName);
    const std::string backupFolder = window.FilePlaces().backupFolder;
    if (!platform.DirectoryExists(backupFolder)) CreateFolderWithParents(platform, backupFolder);
    SaveToFile(onDisk, backupFolder + backupName, io);
    SaveToFile(window.Document(), iniFileName, io);
}
