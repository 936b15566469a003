#include "files/file_commands.h"

#include "files/backup_name.h"
#include "files/line_files.h"
#include "files/options_file.h"
#include "settings/text_helpers.h"

namespace {

const std::string kSeparator(1, kPathSeparator);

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
    const std::string backupName = BackupFileName(platform.Now(), platform.Regional());
    const std::string& iniFileName = window.DocumentPath();
    TStringList onDisk;
    LoadFromFile(onDisk, iniFileName);
    const std::string backupFolder = window.ProgramFolder() + "Backup" + kSeparator;
    if (!platform.DirectoryExists(backupFolder)) platform.CreateDirectory(backupFolder);
    SaveToFile(onDisk, backupFolder + backupName, io);
    SaveToFile(window.Document(), iniFileName, io);
}
