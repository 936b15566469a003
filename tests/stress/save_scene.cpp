#include "save_scene.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <vector>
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
        text += "[Paths.Bundle" + std::to_string(section) + "]" + eol;
        for (int entry = 0; entry < 6 && text.size() + 200 < kIniSize; ++entry)
            text += "Shelf=../Pictures/Book" + std::to_string(section) + "_" + std::to_string(entry) + "/*.pic" + eol;
    }
    // A comment line fills the rest to the byte.
    text += ";" + std::string(kIniSize - text.size() - 3, '-') + eol;
    return text;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

bool RegularFileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The length of the longest common start of two texts.
std::size_t CommonStart(const std::string& a, const std::string& b) {
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t at = 0;
    while (at < most && a[at] == b[at]) ++at;
    return at;
}

// Whether bytes, whose first newPart bytes are the new text's, go on with the rest of the old text (if the
// new part ends before it), then NUL bytes only.
bool IsPartWay(const SaveScene& scene, const std::string& bytes, std::size_t newPart) {
    const std::string& old = scene.oldBytes;
    const std::size_t oldEnd = std::max(newPart, old.size());
    if (bytes.size() < oldEnd) return false;
    if (newPart < old.size() && bytes.compare(newPart, old.size() - newPart, old, newPart) != 0) return false;
    return bytes.find_first_not_of('\0', oldEnd) == std::string::npos;
}

// The text a complete backup holds: the old file's lines, each with CR LF.
std::string BackupText(const SaveScene& scene) {
    TStringList lines;
    lines.SetText(scene.oldBytes);
    return lines.Text();
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileState(const SaveScene& scene) {
    if (!FileExists(scene.iniPath)) return kMissing;
    // A FIFO or a device is never read: that could wait or run for good.
    if (!RegularFileExists(scene.iniPath)) return kNotRegular;
    return DescribeFile(scene, ReadBytes(scene.iniPath));
}

std::string FileSize(const SaveScene& scene) {
    struct stat info {};
    if (stat(scene.iniPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return "-";
    return std::to_string(info.st_size) + " B";
}

// Whether UTEngine.ini is still the file it was before Save, or a new one took its place.
std::string FileIdentity(const SaveScene& scene) {
    struct stat info {};
    if (stat(scene.iniPath.c_str(), &info) != 0) return kNoFile;
    return info.st_dev == scene.deviceBefore && info.st_ino == scene.inodeBefore ? kSameFile : kNewFile;
}

std::string BackupState(const SaveScene& scene) {
    if (!FolderExists(scene.backupDir)) return kNoBackupFolder;
    const std::string path = scene.backupDir + scene.backupName;
    if (!FileExists(path)) return kAbsent;
    const std::string bytes = ReadBytes(path);
    const std::string complete = BackupText(scene);
    if (bytes == complete) return kComplete;
    if (complete.compare(0, bytes.size(), bytes) == 0) return "PARTIAL, " + std::to_string(bytes.size()) + " B";
    return "WRONG, " + std::to_string(bytes.size()) + " B";
}

std::string Leftovers(const SaveScene& scene) {
    std::string names;
    const auto collect = [&](const std::string& folder, const std::vector<std::string>& expected,
                             const std::string& shown) {
        for (const std::string& name : FolderEntries(folder))
            if (std::find(expected.begin(), expected.end(), folder + name) == expected.end())
                names += (names.empty() ? "" : ", ") + shown + name;
    };
    collect(scene.gameDir, {scene.iniPath, scene.secondName}, "game/");
    collect(scene.backupDir, {scene.backupDir + scene.backupName}, "Backup/");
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
      gameDir(root.Path() + kEditedFiles),
      iniPath(gameDir + "UTEngine.ini"),
      backupDir(root.Path() + kBackupFiles),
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

SaveResult SaveScene::Save(FileIo& io) {
    const std::string before = window.State();
    std::string error;
    try {
        error = command ? command(*this, io) : ErrorOf([&] { SaveCommand(window, platform, io); });
    } catch (const std::exception& e) {
        error = e.what();  // as the window's error box shows any other exception
    }
    return {error, window.State() == before ? kKept : kChanged};
}

void SaveScene::ChangeFileOnDisk(const std::string& bytes) {
    WriteBytes(iniPath, bytes);
    oldBytes = bytes;
}

void SaveScene::ShortenTheEdit() {
    // A tenth of the lines goes: the edited text ends well before the old one.
    for (int count = window.document.Count() / 10; count > 0; --count)
        window.document.Delete(window.document.Count() - 1);
    newBytes = window.document.Text();
}

void SaveScene::NoteFileBeforeSave() {
    struct stat info {};
    const bool exists = stat(iniPath.c_str(), &info) == 0;
    deviceBefore = exists ? info.st_dev : 0;
    inodeBefore = exists ? info.st_ino : 0;
}

void SaveScene::LetEveryoneIn() const { chmod(root.Path().c_str(), 0755); }

void SaveScene::OpenProgramFolderToEveryone() const {
    LetEveryoneIn();
    chmod(programDir.c_str(), 0777);
}

std::string SaveResult::ToText() const { return error + "\n" + window + "\n"; }

SaveResult SaveResult::FromText(const std::string& text) {
    SaveResult result;
    std::istringstream in(text);
    std::getline(in, result.error);
    std::getline(in, result.window);
    return result;
}

std::string CutAt(std::size_t bytes) { return "new text cut at " + std::to_string(bytes) + " B"; }

std::string PartWay(std::size_t newPart, std::size_t size) {
    return "new to " + std::to_string(newPart) + " B, then old, " + std::to_string(size) + " B";
}

std::string DescribeFile(const SaveScene& scene, const std::string& bytes) {
    if (bytes == scene.oldBytes) return kOldBytes;
    if (bytes == scene.newBytes) return kNewBytes;
    if (scene.newBytes.compare(0, bytes.size(), bytes) == 0) return CutAt(bytes.size());
    const std::size_t newPart = CommonStart(bytes, scene.newBytes);
    if (IsPartWay(scene, bytes, newPart)) return PartWay(newPart, bytes.size());
    return "OTHER, " + std::to_string(bytes.size()) + " B";
}

std::string Observation::ToText() const {
    std::string text;
    for (const std::string* field : {&error, &window, &file, &size, &identity, &backup, &leftovers})
        text += *field + "\n";
    return text;
}

Observation Observation::FromText(const std::string& text) {
    Observation seen;
    std::istringstream in(text);
    for (std::string* field :
         {&seen.error, &seen.window, &seen.file, &seen.size, &seen.identity, &seen.backup, &seen.leftovers})
        std::getline(in, *field);
    return seen;
}

Observation Observe(const SaveScene& scene, const SaveResult& result) {
    return {ReplaceAll(result.error, scene.root.Path(), "<tmp>/"), result.window, FileState(scene), FileSize(scene),
            FileIdentity(scene), BackupState(scene), Leftovers(scene)};
}
