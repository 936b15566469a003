#include "files/in_place_write.h"

#include <algorithm>

#include "files/file_system.h"
#include "files/read_file.h"
#include "files/write_all.h"
#include "files/file_errors.h"

namespace {

// Writes bytes from the start of the file and cuts it to their size; changed counts the bytes written so far,
// which are the only ones that can differ from the old file's.
bool Overwrite(FileHandle file, ByteSource& bytes, std::uint64_t size, FileIo& io, std::size_t& changed) {
    // Room for all the new bytes first: a full disk or a file-size limit fails here, before anything changed.
    // A file system that cannot set room aside is written all the same; a failure is then undone below.
    if (io.Reserve(file, size) == IoStatus::Failed) return false;
    if (!WriteAllFrom(file, bytes, io, changed)) return false;
    if (io.SetSize(file, size) != IoStatus::Done) return false;
    return io.Sync(file) != IoStatus::Failed;
}

// Overwrite, with whatever is raised on the way (a source that runs out of memory building its next piece)
// taken as a failed write: false, so that the old bytes go back as after any other failure.
bool OverwriteOrFail(FileHandle file, ByteSource& bytes, std::uint64_t size, FileIo& io, std::size_t& changed) {
    try {
        return Overwrite(file, bytes, size, io, changed);
    } catch (...) {
        return false;
    }
}

// Gives the file its old size and writes the old bytes back over the changed ones; false when that fails too.
bool PutBack(FileHandle file, std::string_view old, std::size_t changed, FileIo& io) {
    // The size first: it drops what the reserve or the new bytes added beyond the old end, and never needs room.
    if (io.SetSize(file, old.size()) != IoStatus::Done || io.Rewind(file) != IoStatus::Done) return false;
    std::size_t restored = 0;
    if (!WriteAll(file, old.substr(0, std::min(changed, old.size())), io, restored)) return false;
    return io.Sync(file) != IoStatus::Failed;
}

}  // namespace

void WriteInPlace(const std::string& path, const std::string& target, ByteSource& bytes, FileIo& io) {
    // The raw bytes as they are, not the lines: what is put back must be the very file that was there. Read
    // before the file is opened for writing, which on Windows lets no other opening of it read it.
    const Bytes old = ReadFileBytes(path, NulByte::IsData);
    OpenFile file = OpenFile::ForWritingInPlace(target);
    if (!file.IsOpen()) throw EFCreateError(path);
    if (!file.IsRegularFile()) throw EFCreateError(path, "not a regular file");
    const std::uint64_t size = bytes.Size();
    std::size_t changed = 0;
    if (!OverwriteOrFail(file.Handle(), bytes, size, io, changed)) {
        if (!PutBack(file.Handle(), old.View(), changed, io)) throw EIncompleteFile(path);
        throw EWriteError();
    }
    if (!file.Close()) throw EWriteError();
}

namespace {

// Writes all the bytes into the new file and closes it; false when that fails.
bool Complete(NewFile& made, ByteSource& bytes, FileIo& io) {
    std::size_t written = 0;
    return WriteAllFrom(made.file.Handle(), bytes, io, written) &&
           io.Sync(made.file.Handle()) != IoStatus::Failed && made.file.Close();
}

}  // namespace

IoStatus WriteNewFileInPlace(const std::string& path, const std::string& target, const std::string& accessOf,
                             ByteSource& bytes, FileIo& io) {
    NewFile made = CreateNewFile(target, accessOf.empty() ? NewFileAccess::Usual : NewFileAccess::Private);
    if (made.status == IoStatus::Exists) return IoStatus::Exists;
    if (made.status != IoStatus::Done) throw EFCreateError(path);
    GiveAccessOf(made.file.Handle(), accessOf);
    bool complete = false;
    try {
        complete = Complete(made, bytes, io);
    } catch (...) {
        // The source failed: the file it was to fill goes as a failed write's does.
        made.file.Close();
        RemoveFile(target);
        throw;
    }
    if (!complete) {
        made.file.Close();
        RemoveFile(target);
        throw EWriteError();
    }
    return IoStatus::Done;
}
