#include "files/safe_write.h"

#include "files/file_system.h"
#include "settings/exceptions.h"

namespace {

// Writes all bytes or raises EWriteError.
void WriteAll(FileHandle file, std::string_view bytes, FileIo& io) {
    while (!bytes.empty()) {
        const WriteResult result = io.Write(file, bytes);
        if (result.status != IoStatus::Done || result.written == 0) throw EWriteError();
        bytes.remove_prefix(result.written);
    }
}

// Writes the file over its old contents, as a plain save does.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes, FileIo& io) {
    OpenFile file = OpenFile::ForWriting(target);
    if (!file.IsOpen()) throw EFCreateError(path);
    WriteAll(file.Handle(), bytes, io);
    // A device or a pipe has nothing to flush; that loses nothing.
    if (io.Sync(file.Handle()) == IoStatus::Failed || !file.Close()) throw EWriteError();
}

// Writes a file that was not there before; one that cannot be completed is taken away again rather than
// left half-written.
void WriteNewFileInPlace(const std::string& path, const std::string& target, std::string_view bytes, FileIo& io) {
    try {
        WriteInPlace(path, target, bytes, io);
    } catch (const EWriteError&) {
        RemoveFile(target);
        throw;
    }
}

// Writes bytes to a temporary file and renames it over the target. False, with nothing changed, when this
// route cannot keep what the file is (its owner), the folder takes no temporary file or the rename fails.
bool WriteByReplacing(const std::string& target, const ExistingFile* old, std::string_view bytes, FileIo& io) {
    TemporaryFile temporary(target, old != nullptr);
    if (!temporary.IsOpen()) return false;
    if (old && !temporary.TakeOver(*old)) return false;
    WriteAll(temporary.Handle(), bytes, io);
    if (io.Sync(temporary.Handle()) != IoStatus::Done) throw EWriteError();
    if (!temporary.GiveName()) return false;
    if (!temporary.Close()) throw EWriteError();
    if (io.Rename(temporary.Path(), target) != IoStatus::Done) return false;
    temporary.Keep();
    // The rename itself must last: a crash afterwards must not bring the old file back. The new file is in
    // place already, so a folder that cannot be flushed is no reason to report a failure.
    SyncFolderOf(target);
    return true;
}

}  // namespace

void WriteFileSafely(const std::string& path, std::string_view bytes, FileIo& io) {
    const std::string target = FinalTarget(path);
    const std::optional<ExistingFile> old = FindExistingFile(target);
    if (old && !old->mayBeWritten) throw EFCreateError(path);
    if (old && old->mustBeWrittenInPlace) return WriteInPlace(path, target, bytes, io);
    if (WriteByReplacing(target, old ? &*old : nullptr, bytes, io)) return;
    if (old) return WriteInPlace(path, target, bytes, io);
    WriteNewFileInPlace(path, target, bytes, io);
}
