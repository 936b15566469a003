#include "files/file_commands.h"

#include "files/backup_name.h"
#include "files/options_file.h"
#include "settings/text_helpers.h"

namespace {

const std::string kSeparator(1, kPathSeparator);

// Makes the lines the document and reads its settings; the path goes to the status bar.
void ShowDocument(FileWindow& window, TStrings&& lines, const std::string& statusText) {
    window.SetStatusText(statusText);
    window.DocumentLines().Assign(std::move(lines));
    window.ParseSettings();
}

}  // namespace

void LoadAtStart(FileWindow& window, const Platform& platform) {
    std::string& exeDir = window.ExeDirField();
    exeDir = PathFolder(platform.ExecutablePath(), kPathSeparator);
    window.SetRunningFromCaption("Running from: " + exeDir);
    const std::string optionsPath = OptionsFilePath(exeDir);
    if (!platform.FileExists(optionsPath)) return;
    const std::optional<std::string> remembered = ReadRememberedFolder(optionsPath);
    if (!remembered) return;
    window.SetDialogInitialDir(*remembered);
    // The doubled separator after a remembered folder ending in one is kept: the system reads it as one.
    const std::string iniPath = *remembered + kSeparator + "UTEngine.ini";
    if (!platform.FileExists(iniPath)) return;
    TStringList lines;
    lines.LoadFromFile(iniPath);
    window.IniFileNameField() = iniPath;
    ShowDocument(window, std::move(lines), *remembered + "UTEngine.ini");
}

void LoadCommand(FileWindow& window, const Platform& platform, FileIo& io) {
    const std::string optionsPath = OptionsFilePath(window.ExeDirField());
    if (platform.FileExists(optionsPath)) {
        const std::optional<std::string> remembered = ReadRememberedFolder(optionsPath);
        if (remembered) window.SetDialogInitialDir(*remembered);
    }
    const std::optional<std::string> chosen = window.ExecuteOpenDialog();
    if (!chosen) return;
    TStringList lines;
    lines.LoadFromFile(*chosen);
    window.IniFileNameField() = *chosen;
    ShowDocument(window, std::move(lines), *chosen);
    WriteRememberedFolder(optionsPath, PathFolder(*chosen, kPathSeparator), io);
}

void SaveCommand(FileWindow& window, const Platform& platform, FileIo& io) {
    // One reading of the clock, so the date and the time of a Save at midnight belong to the same moment.
    const std::string backupName = BackupFileName(platform.Now(), platform.Regional());
    const std::string& iniFileName = window.IniFileNameField();
    TStringList onDisk;
    onDisk.LoadFromFile(iniFileName);
    const std::string backupFolder = window.ExeDirField() + "Backup" + kSeparator;
    if (!platform.DirectoryExists(backupFolder)) platform.CreateDirectory(backupFolder);
    SaveLinesSafely(onDisk, backupFolder + backupName, io);
    SaveLinesSafely(window.DocumentLines(), iniFileName, io);
}
