#include "targeted_io.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

[[noreturn]] void KillThisProcess() {
    for (;;) kill(getpid(), SIGKILL);
}

// The path an open descriptor names now, as the kernel reports it.
std::string PathOf(int fd) {
    char buffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = readlink(link.c_str(), buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

TargetedIo::TargetedIo(std::string backupFolder, std::vector<Fault> faults)
    : backupFolder_(std::move(backupFolder)), faults_(std::move(faults)) {}

// Save writes the backup (or its temporary file) in the Backup folder and the edited file elsewhere.
SavedFile TargetedIo::FileAt(const std::string& path) const {
    return path.rfind(backupFolder_, 0) == 0 ? SavedFile::Backup : SavedFile::EditedFile;
}

SavedFile TargetedIo::FileOf(int fd) const { return FileAt(PathOf(fd)); }

const Fault* TargetedIo::Match(SavedFile file, Fault::Kind kind, bool anyWriting) const {
    const int writing = progress_[static_cast<int>(file)].writing;
    for (const Fault& fault : faults_)
        if (fault.file == file && fault.kind == kind && (anyWriting || fault.writing == writing)) return &fault;
    return nullptr;
}

ssize_t TargetedIo::Write(int fd, const void* data, std::size_t size) {
    const SavedFile file = FileOf(fd);
    Progress& progress = progress_[static_cast<int>(file)];
    if (progress.flushed) progress = {progress.writing + 1, 0, false};
    const Fault* stop = Match(file, Fault::Kind::WriteStops);
    const Fault* kill = Match(file, Fault::Kind::KilledInWrite);
    if (const Fault* fault = stop ? stop : kill) {
        const std::size_t room = fault->atByte > progress.bytes ? fault->atByte - progress.bytes : 0;
        if (room == 0) {
            if (fault == kill) KillThisProcess();
            errno = ENOSPC;
            return -1;
        }
        size = std::min(size, room);  // a short write first, as a filling disk gives
    }
    const ssize_t written = FileIo::Write(fd, data, size);
    if (written > 0) progress.bytes += static_cast<std::size_t>(written);
    return written;
}

int TargetedIo::Sync(int fd) {
    const SavedFile file = FileOf(fd);
    progress_[static_cast<int>(file)].flushed = true;
    if (Match(file, Fault::Kind::SyncFails)) {
        errno = EIO;
        return -1;
    }
    return FileIo::Sync(fd);
}

int TargetedIo::Rename(const std::string& from, const std::string& to) {
    const SavedFile file = FileAt(to);
    if (Match(file, Fault::Kind::RenameFails, true)) {
        errno = EIO;
        return -1;
    }
    const int result = FileIo::Rename(from, to);
    if (result == 0 && Match(file, Fault::Kind::KilledAfterRename, true)) KillThisProcess();
    return result;
}
