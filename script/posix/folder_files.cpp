/*
 * Lists a folder with opendir and readdir and keeps only the entries that stat, following links,
 * finds to be regular files. Each one gets its modification time as local fields and as
 * nanoseconds.
 */
#include "script/folder_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <memory>

namespace {

LocalDateTime LocalTimeOf(const timespec& when) {
    tm fields{};
    localtime_r(&when.tv_sec, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min,
            fields.tm_sec, static_cast<int>(when.tv_nsec / 1000000)};
}

}  // namespace

std::vector<FolderFile> RegularFilesIn(const std::string& folder) {
    std::vector<FolderFile> files;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return files;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        struct stat facts {};
        // The path is folder followed by name, so folder must end with a separator. An entry that
        // stat cannot reach is skipped, as are ".", ".." and directories.
        if (stat((folder + name).c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) continue;
        files.push_back({name, LocalTimeOf(facts.st_mtim),
                         static_cast<std::int64_t>(facts.st_mtim.tv_sec) * 1000000000 + facts.st_mtim.tv_nsec});
    }
    return files;
}
