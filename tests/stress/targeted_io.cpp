/*
 * Puts the listed faults into the writes, flushes and renames that Save makes, and passes every
 * call on to FileIo once no fault stops it. Each call is sorted into the backup or the edited file
 * by the path the kernel reports for its handle, or by a rename's target. A Progress per file
 * counts the bytes of its current writing. A flush ends that writing, so the next Write starts the
 * next one, and that number is what a Fault's writing is matched against.
 */
#include "targeted_io.h"

#include <csignal>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "files/posix/read_link.h"

namespace {

[[noreturn]] void KillThisProcess() {
    // SIGKILL cannot be caught, so the loop only keeps the function from returning, as
    // [[noreturn]] requires.
    for (;;) kill(getpid(), SIGKILL);
}

// The path an open file has now, as the kernel reports it.
std::string PathOf(FileHandle file) { return ReadLink("/proc/self/fd/" + std::to_string(DescriptorOf(file))); }

}  // namespace

TargetedIo::TargetedIo(std::string backupFolder, std::vector<Fault> faults)
    : backupFolder_(std::move(backupFolder)), faults_(std::move(faults)) {}

// Save writes the backup (or its temporary file) in the Backup folder and the edited file elsewhere.
SavedFile TargetedIo::FileAt(const std::string& path) const {
    return path.rfind(backupFolder_, 0) == 0 ? SavedFile::Backup : SavedFile::EditedFile;
}

SavedFile TargetedIo::FileOf(FileHandle file) const { return FileAt(PathOf(file)); }

const Fault* TargetedIo::Match(SavedFile file, Fault::Kind kind, bool anyWriting) const {
    const int writing = progress_[static_cast<int>(file)].writing;
    for (const Fault& fault : faults_)
        if (fault.file == file && fault.kind == kind && (anyWriting || fault.writing == writing)) return &fault;
    return nullptr;
}

WriteResult TargetedIo::Write(FileHandle handle, std::string_view bytes) {
    const SavedFile file = FileOf(handle);
    Progress& progress = progress_[static_cast<int>(file)];
    // Progress starts flushed at writing 0, so the first write to a file begins writing 1. The
    // first write after each flush begins the next writing with its byte count back at zero.
    if (progress.flushed) progress = {progress.writing + 1, 0, false};
    const Fault* stop = Match(file, Fault::Kind::WriteStops);
    const Fault* kill = Match(file, Fault::Kind::KilledInWrite);
    if (const Fault* fault = stop ? stop : kill) {
        // Example: atByte 4096 after 4000 bytes gives room 96, so at most 96 bytes go out now; the
        // next call finds room 0 and fails or kills.
        const std::size_t room = fault->atByte > progress.bytes ? fault->atByte - progress.bytes : 0;
        if (room == 0) {
            if (fault == kill) KillThisProcess();
            return {IoStatus::Failed, 0};
        }
        bytes = bytes.substr(0, room);  // a short write first, as a filling disk gives
    }
    const WriteResult result = FileIo::Write(handle, bytes);
    progress.bytes += result.written;
    return result;
}

IoStatus TargetedIo::Sync(FileHandle handle) {
    const SavedFile file = FileOf(handle);
    progress_[static_cast<int>(file)].flushed = true;
    if (Match(file, Fault::Kind::SyncFails)) return IoStatus::Failed;
    return FileIo::Sync(handle);
}

IoStatus TargetedIo::Rename(const std::string& from, const std::string& to) {
    const SavedFile file = FileAt(to);
    // A rename is matched whatever writing its file is in.
    if (Match(file, Fault::Kind::RenameFails, true)) return IoStatus::Failed;
    const IoStatus result = FileIo::Rename(from, to);
    if (result == IoStatus::Done && Match(file, Fault::Kind::KilledAfterRename, true)) KillThisProcess();
    return result;
}
