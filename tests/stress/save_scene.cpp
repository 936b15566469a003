#include "save_scene.h"

#include <sstream>
#include <sys/stat.h>

#include "support/child_process.h"
#include "support/command_fixture.h"
#include "files/file_commands.h"

namespace {

// An engine ini of exactly kIniSize bytes: the 28 settings, then sections of other lines, as a real one has.
std::string SixtyFourKiBIni() {
    std::string text = EngineIni();
    const std::string eol = "\r\n";
    for (int section = 0; text.size() + 200 < kIniSize; ++section) {
        text += "[Core.Package" + std::to_string(section) + "]" + eol;
        for (int entry = 0; entry < 6 && text.size() + 200 < kIniSize; ++entry)
            text += "Paths=../Textures/Pack" + std::to_string(section) + "_" + std::to_string(entry) + "/*.utx" + eol;
    }
    // A comment line fills the rest to the byte.
    text += ";" + std::string(kIniSize - text.size() - 3, '-') + eol;
    return text;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

std::string FileState(const SaveScene& scene) {
    if (!FileExists(scene.iniPath)) return "missing";
    const std::string bytes = ReadBytes(scene.iniPath);
    if (bytes == scene.oldBytes) return kOldBytes;
    if (bytes == scene.newBytes) return kNewBytes;
    if (scene.newBytes.compare(0, bytes.size(), bytes) == 0) return CutAt(bytes.size());
    return "OTHER, " + std::to_string(bytes.size()) + " B";
}

std::string BackupState(const SaveScene& scene) {
    const std::string path = scene.backupDir + scene.backupName;
    if (!FileExists(path)) return kAbsent;
    const std::string bytes = ReadBytes(path);
    if (bytes == scene.oldBytes) return kComplete;
    if (scene.oldBytes.compare(0, bytes.size(), bytes) == 0) return "PARTIAL, " + std::to_string(bytes.size()) + " B";
    return "WRONG, " + std::to_string(bytes.size()) + " B";
}

std::string Leftovers(const SaveScene& scene) {
    std::string names;
    const auto collect = [&](const std::string& folder, const std::string& expected, const std::string& shown) {
        for (const std::string& name : FolderEntries(folder))
            if (name != expected) names += (names.empty() ? "" : ", ") + shown + name;
    };
    collect(scene.gameDir, "UTEngine.ini", "game/");
    collect(scene.backupDir, scene.backupName, "Backup/");
    return names.empty() ? kNone : names;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

SaveScene::SaveScene()
    : programDir(root.Path() + "program/"),
      gameDir(root.Path() + "game/"),
      iniPath(gameDir + "UTEngine.ini"),
      backupDir(programDir + "Backup/"),
      backupName("UTEngine.ini.-14.03.2011 0,5-.ini"),  // the test platform's clock and regional settings
      oldBytes(SixtyFourKiBIni()) {
    mkdir(programDir.c_str(), 0755);
    mkdir(gameDir.c_str(), 0755);
    WriteBytes(iniPath, oldBytes);
    platform.executablePath = programDir + "prismvale";
    LoadAtStart(window, platform);
    window.choices = {iniPath};
    LoadCommand(window, platform);
    // Edits spread over the text, and a line more, so the new text differs early and is longer than 64 KiB.
    for (const char* key : {"Bloom", "MotionBlur", "DepthOfField", "Fullscreen", "UseVsync"})
        window.document.SetValues(key, "TRUE");
    window.document.SetValues("DetailMode", "2");
    window.document.Add("; edited by Prismvale " + std::string(160, '='));
    newBytes = window.document.Text();
}

std::string SaveScene::Save(FileIo& io) {
    return ErrorOf([&] { SaveCommand(window, platform, io); });
}

void SaveScene::OpenProgramFolderToEveryone() const {
    chmod(root.Path().c_str(), 0755);
    chmod(programDir.c_str(), 0777);
}

std::string CutAt(std::size_t bytes) { return "new text cut at " + std::to_string(bytes) + " B"; }

std::string Observation::ToText() const { return error + "\n" + file + "\n" + backup + "\n" + leftovers + "\n"; }

Observation Observation::FromText(const std::string& text) {
    Observation seen;
    std::istringstream in(text);
    std::getline(in, seen.error);
    std::getline(in, seen.file);
    std::getline(in, seen.backup);
    std::getline(in, seen.leftovers);
    return seen;
}

Observation Observe(const SaveScene& scene, const std::string& error) {
    return {ReplaceAll(error, scene.root.Path(), "<tmp>/"), FileState(scene), BackupState(scene), Leftovers(scene)};
}
