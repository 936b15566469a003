#include "support/faulty_io.h"

#include <algorithm>
#include <csignal>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "files/posix/read_link.h"

namespace {

[[noreturn]] void KillThisProcess() {
    for (;;) kill(getpid(), SIGKILL);
}

// The path an open file has now, as the kernel reports it.
std::string PathOf(FileHandle file) { return ReadLink("/proc/self/fd/" + std::to_string(DescriptorOf(file))); }

}  // namespace

FaultyIo::FaultyIo(std::vector<Fault> faults, std::string folder)
    : faults_(std::move(faults)), folder_(std::move(folder)), progress_(faults_.size()) {}

bool FaultyIo::Hits(const Fault& fault, const std::string& path) const {
    return path.rfind(folder_ + fault.files, 0) == 0;
}

const FaultyIo::Progress& FaultyIo::ProgressOf(const Fault& fault) const {
    return progress_[static_cast<std::size_t>(&fault - faults_.data())];
}

const Fault* FaultyIo::Match(const std::string& path, Fault::Kind kind, bool anyWriting) const {
    for (const Fault& fault : faults_)
        if (fault.kind == kind && Hits(fault, path) && (anyWriting || fault.writing == ProgressOf(fault).writing))
            return &fault;
    return nullptr;
}

WriteResult FaultyIo::Write(FileHandle file, std::string_view bytes) {
    const std::string path = PathOf(file);
    for (std::size_t i = 0; i < faults_.size(); ++i)
        if (Hits(faults_[i], path) && progress_[i].flushed) progress_[i] = {progress_[i].writing + 1, 0, false};
    const Fault* stop = Match(path, Fault::Kind::WriteStops);
    if (!stop) stop = Match(path, Fault::Kind::KilledInWrite);
    if (stop) {
        const std::size_t done = ProgressOf(*stop).bytes;
        const std::size_t room = stop->atByte > done ? stop->atByte - done : 0;
        if (room == 0) {
            if (stop->kind == Fault::Kind::KilledInWrite) KillThisProcess();
            return {IoStatus::Failed, 0};
        }
        bytes = bytes.substr(0, std::min(bytes.size(), room));  // a short write first, as a filling disk gives
    }
    const WriteResult result = FileIo::Write(file, bytes);
    for (std::size_t i = 0; i < faults_.size(); ++i)
        if (Hits(faults_[i], path)) progress_[i].bytes += result.written;
    return result;
}

IoStatus FaultyIo::Sync(FileHandle file) {
    const std::string path = PathOf(file);
    const Fault* fails = Match(path, Fault::Kind::SyncFails);
    for (std::size_t i = 0; i < faults_.size(); ++i)
        if (Hits(faults_[i], path)) progress_[i].flushed = true;
    return fails ? IoStatus::Failed : FileIo::Sync(file);
}

IoStatus FaultyIo::Rename(const std::string& from, const std::string& to) {
    if (Match(to, Fault::Kind::RenameFails, true)) return IoStatus::Failed;
    const IoStatus result = FileIo::Rename(from, to);
    if (result == IoStatus::Done && Match(to, Fault::Kind::KilledAfterRename, true)) KillThisProcess();
    return result;
}
