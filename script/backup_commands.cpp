#include "script/backup_commands.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "files/file_commands.h"
#include "files/line_files.h"
#include "script/folder_files.h"
#include "script/script_window.h"
#include "lines/exceptions.h"
#include "lines/text_helpers.h"

namespace {

// What stands between the name of the file a backup came from and its stamp, and after the stamp.
constexpr std::string_view kStampStart = ".-";
constexpr std::string_view kStampEnd = "-.ini";

// The name of the file a backup of that name came from ("UTEngine.ini" for "UTEngine.ini.-<stamp>-.ini"), or
// nothing for a name that does not read as a backup's.
std::optional<std::string> SourceName(const std::string& backupName) {
    const std::size_t start = backupName.find(kStampStart);
    if (start == 0 || start == std::string::npos || !backupName.ends_with(kStampEnd) ||
        backupName.size() < start + kStampStart.size() + kStampEnd.size())
        return std::nullopt;
    return backupName.substr(0, start);
}

std::string TwoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// The moment in the user's short date format, then the time of day.
std::string MomentText(const LocalDateTime& when, const Platform& platform) {
    return platform.FormatDate(when, platform.Regional().shortDateFormat) + " " + TwoDigits(when.hour) + ":" +
           TwoDigits(when.minute) + ":" + TwoDigits(when.second);
}

std::string FileName(const std::string& path) { return path.substr(path.find_last_of(kPathSeparator) + 1); }

}  // namespace

ScriptAnswer ListBackups(const std::optional<std::string>& file, const Platform& platform) {
    ScriptWindow window;
    DecideProgramFiles(window, platform);
    const std::string folder = window.FilePlaces().backupFolder;
    std::vector<FolderFile> backups = RegularFilesIn(folder);
    std::sort(backups.begin(), backups.end(), [](const FolderFile& a, const FolderFile& b) {
        return a.modifiedTicks != b.modifiedTicks ? a.modifiedTicks > b.modifiedTicks : a.name > b.name;
    });
    ScriptAnswer answer;
    for (const FolderFile& backup : backups) {
        const std::optional<std::string> source = SourceName(backup.name);
        if (file && (!source || AnsiCompareText(*source, FileName(*file)) != 0)) continue;
        answer.out += MomentText(backup.modified, platform) + "  " + source.value_or("-") + "  " + folder +
                      backup.name + "\n";
    }
    return answer;
}

ScriptAnswer RestoreBackup(const std::string& backup, const std::string& file, const Platform& platform,
                           FileIo& io) {
    ScriptAnswer answer;
    try {
        TStringList lines;
        LoadFromFile(lines, backup);
        ScriptWindow window;
        DecideProgramFiles(window, platform);
        window.TakeDocument(file, std::move(lines));
        SaveCommand(window, platform, io);
    } catch (const Exception& e) {
        answer.err = e.Message() + "\n";
        answer.exitCode = kFileFailed;
    }
    return answer;
}
