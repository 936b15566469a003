#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/file_io.h"

// One thing that goes wrong while a file is written.
struct Fault {
    enum class Kind {
        WriteStops,         // atByte bytes reach the file, then the disk is full
        SyncFails,          // the flush to disk reports an I/O error
        RenameFails,         // the rename over the file, or to a name that must be free, reports an I/O error
        KilledInWrite,       // atByte bytes reach the file, then the process is killed
        KilledAfterRename,   // the rename over the file is done, then the process is killed
        ReserveUnsupported,  // the file system cannot set room aside for a file (it has no fallocate)
        Throws,              // atByte bytes reach the file, then the write raises std::bad_alloc, as a byte
                             // source that runs out of memory building its next piece does
    };
    Kind kind;
    // The files it hits: those whose path starts with the double's folder followed by this; empty for all.
    std::string files;
    std::size_t atByte = 0;
    int writing = 1;  // which writing of those files it hits: 2 is the in-place retry after a failed rename
};

// The files of a fault that hits every file written through the double.
inline const std::string kAllFiles;

// The system's calls, with the faults injected where they match. Each fault hits the files it names, so two
// files written by one command (a backup and the edited file) can be failed separately at the same byte.
// A temporary file counts as the file it replaces: it is written in the same folder. Linux only: it finds an
// open file's path through /proc.
class FaultyIo : public FileIo {
public:
    explicit FaultyIo(std::vector<Fault> faults, std::string folder = "");
    WriteResult Write(FileHandle file, std::string_view bytes) override;
    IoStatus Sync(FileHandle file) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;
    IoStatus RenameWithoutReplacing(const std::string& from, const std::string& to) override;
    IoStatus Reserve(FileHandle file, std::uint64_t size) override;
    IoStatus Rewind(FileHandle file) override;

private:
    // How far the current writing of a fault's files has got. A writing ends with its flush, or when the writer
    // goes back to the start of the file to write it anew (as it does to put old bytes back), so the next
    // write to them starts the next writing.
    struct Progress {
        int writing = 0;
        std::size_t bytes = 0;
        bool flushed = true;
    };
    bool Hits(const Fault& fault, const std::string& path) const;
    // The fault of that kind that hits the file at path in its current writing (in any writing when
    // anyWriting), or none.
    const Fault* Match(const std::string& path, Fault::Kind kind, bool anyWriting = false) const;
    const Progress& ProgressOf(const Fault& fault) const;
    // Ends the current writing of every fault's files that the open file is one of.
    void EndWriting(FileHandle file);
    // The rename's faults, around the system's rename.
    IoStatus RenameWithFaults(const std::string& to, const std::function<IoStatus()>& rename);

    std::vector<Fault> faults_;
    std::string folder_;
    std::vector<Progress> progress_;  // one per fault
};
