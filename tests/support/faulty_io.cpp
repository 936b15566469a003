/*
 * Wraps the real file calls and counts, for each fault, the bytes and the writings of the files
 * whose path it matches, so that a write, flush, rename or reservation can fail, throw or kill the
 * process at a chosen point. Write starts a new writing after a flush or rewind, trims a write to
 * the room left before atByte, and stops on the next call. Sync and Rewind end a writing. A rename
 * fails before the real rename or kills the process after it.
 */
#include "support/faulty_io.h"

#include <algorithm>
#include <csignal>
#include <new>
#include <unistd.h>

#include "files/posix/descriptor.h"
#include "files/posix/read_link.h"

namespace {

// kill returns to the caller, so the loop keeps the function from returning until SIGKILL takes
// effect.
[[noreturn]] void KillThisProcess() {
    for (;;) kill(getpid(), SIGKILL);
}

// The path an open file has now, as the kernel reports it.
std::string PathOf(FileHandle file) { return ReadLink("/proc/self/fd/" + std::to_string(DescriptorOf(file))); }

}  // namespace

FaultyIo::FaultyIo(std::vector<Fault> faults, std::string folder)
    : faults_(std::move(faults)), folder_(std::move(folder)), progress_(faults_.size()) {}

bool FaultyIo::Hits(const Fault& fault, const std::string& path) const {
    // A starts-with test: with folder "/t/" and files "Op", both "/t/Op" and "/t/Options.ini" are
    // hit.
    return path.rfind(folder_ + fault.files, 0) == 0;
}

const FaultyIo::Progress& FaultyIo::ProgressOf(const Fault& fault) const {
    // fault must be an element of faults_; its offset in that vector picks its Progress.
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
    // Kinds are tried in this order, so a WriteStops fault wins over a kill or a throw on the same
    // writing.
    const Fault* stop = Match(path, Fault::Kind::WriteStops);
    if (!stop) stop = Match(path, Fault::Kind::KilledInWrite);
    if (!stop) stop = Match(path, Fault::Kind::Throws);
    if (stop) {
        const std::size_t done = ProgressOf(*stop).bytes;
        // Example: atByte 10 with 8 bytes done leaves room 2, so a 5-byte write passes 2 bytes;
        // the next write finds room 0 and stops.
        const std::size_t room = stop->atByte > done ? stop->atByte - done : 0;
        if (room == 0) {
            if (stop->kind == Fault::Kind::KilledInWrite) KillThisProcess();
            if (stop->kind == Fault::Kind::Throws) throw std::bad_alloc();
            return {IoStatus::Failed, 0};
        }
        bytes = bytes.substr(0, std::min(bytes.size(), room));  // a short write first, as a filling disk gives
    }
    const WriteResult result = FileIo::Write(file, bytes);
    for (std::size_t i = 0; i < faults_.size(); ++i)
        if (Hits(faults_[i], path)) progress_[i].bytes += result.written;
    return result;
}

void FaultyIo::EndWriting(FileHandle file) {
    const std::string path = PathOf(file);
    for (std::size_t i = 0; i < faults_.size(); ++i)
        if (Hits(faults_[i], path)) progress_[i].flushed = true;
}

IoStatus FaultyIo::Sync(FileHandle file) {
    const Fault* fails = Match(PathOf(file), Fault::Kind::SyncFails);
    // The writing ends even when the sync fails, so the next write to the file starts a new
    // writing.
    EndWriting(file);
    return fails ? IoStatus::Failed : FileIo::Sync(file);
}

IoStatus FaultyIo::Rewind(FileHandle file) {
    EndWriting(file);
    return FileIo::Rewind(file);
}

IoStatus FaultyIo::Reserve(FileHandle file, std::uint64_t size) {
    // Any writing, because only Write advances the count: before a file's first write its Progress
    // is still at writing 0.
    if (Match(PathOf(file), Fault::Kind::ReserveUnsupported, true)) return IoStatus::Unsupported;
    return FileIo::Reserve(file, size);
}

IoStatus FaultyIo::RenameWithFaults(const std::string& to, const std::function<IoStatus()>& rename) {
    // Matched on the destination; a failing rename leaves both names as they were, and the kill
    // comes only after a rename that succeeded.
    if (Match(to, Fault::Kind::RenameFails, true)) return IoStatus::Failed;
    const IoStatus result = rename();
    if (result == IoStatus::Done && Match(to, Fault::Kind::KilledAfterRename, true)) KillThisProcess();
    return result;
}

IoStatus FaultyIo::Rename(const std::string& from, const std::string& to) {
    return RenameWithFaults(to, [&] { return FileIo::Rename(from, to); });
}

IoStatus FaultyIo::RenameWithoutReplacing(const std::string& from, const std::string& to) {
    return RenameWithFaults(to, [&] { return FileIo::RenameWithoutReplacing(from, to); });
}
