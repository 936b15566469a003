#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "files/file_io.h"

// The two files that Save writes.
enum class SavedFile { Backup, EditedFile };

// One thing that goes wrong while Save writes one of its files.
struct Fault {
    enum class Kind {
        WriteStops,         // atByte bytes reach the file, then the disk is full
        SyncFails,          // the flush to disk reports an I/O error
        RenameFails,        // the rename over the file reports an I/O error
        KilledInWrite,      // atByte bytes reach the file, then the process is killed
        KilledAfterRename,  // the rename over the file is done, then the process is killed
    };
    Kind kind;
    SavedFile file;
    std::size_t atByte = 0;
    int writing = 1;  // which writing of the file it hits: 2 is the in-place retry after a failed rename
};

// The system's calls, with the faults injected where they match. Unlike the file tests' FaultyIo, which counts
// bytes over all files and fails every rename, each fault here hits one file, so the backup and the edited
// file can be failed separately at the same byte.
class TargetedIo : public FileIo {
public:
    TargetedIo(std::string backupFolder, std::vector<Fault> faults);
    WriteResult Write(FileHandle file, std::string_view bytes) override;
    IoStatus Sync(FileHandle file) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;

private:
    // How far the current writing of one file has got. A writing ends with its flush, so the next write
    // to the same file starts the next writing.
    struct Progress {
        int writing = 0;
        std::size_t bytes = 0;
        bool flushed = true;
    };
    SavedFile FileAt(const std::string& path) const;
    SavedFile FileOf(FileHandle file) const;
    const Fault* Match(SavedFile file, Fault::Kind kind, bool anyWriting = false) const;

    std::string backupFolder_;
    std::vector<Fault> faults_;
    Progress progress_[2];
};
