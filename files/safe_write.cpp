#include "files/safe_write.h"

#include "files/file_system.h"
#include "files/in_place_write.h"
#include "files/write_all.h"
#include "files/file_errors.h"

namespace {

// How a complete temporary file takes the target's name.
enum class Naming {
    InPlaceOfAny,  // in place of whatever file has it
    OnlyIfFree,    // only while no file has it
};

// Writes bytes to a temporary file and gives it the target's name. The file takes over what old is, or, for a
// copy, the access of the file at accessOf, and is private until then. Failed, with nothing changed, when this
// route cannot keep what the file is (its owner, its attributes), the folder takes no temporary file or the
// rename fails; Exists when the name must be free and is not.
IoStatus WriteThroughTemporary(const std::string& target, const ExistingFile* old, const std::string& accessOf,
                               Naming naming, ByteSource& bytes, FileIo& io) {
    TemporaryFile temporary(target, old || !accessOf.empty() ? NewFileAccess::Private : NewFileAccess::Usual);
    if (!temporary.IsOpen()) return IoStatus::Failed;
    if (old && !temporary.TakeOver(*old)) return IoStatus::Failed;
    GiveAccessOf(temporary.Handle(), accessOf);
    std::size_t written = 0;
    if (!WriteAllFrom(temporary.Handle(), bytes, io, written)) throw EWriteError();
    if (io.Sync(temporary.Handle()) != IoStatus::Done) throw EWriteError();
    if (!temporary.GiveName()) return IoStatus::Failed;
    if (!temporary.Close()) throw EWriteError();
    const IoStatus renamed = naming == Naming::OnlyIfFree ? io.RenameWithoutReplacing(temporary.Path(), target)
                                                          : io.Rename(temporary.Path(), target);
    if (renamed != IoStatus::Done) return renamed == IoStatus::Exists ? IoStatus::Exists : IoStatus::Failed;
    temporary.Keep();
    // The rename itself must last: a crash afterwards must not bring the old file back. The new file is in
    // place already, so a folder that cannot be flushed is no reason to report a failure.
    SyncFolderOf(target);
    return IoStatus::Done;
}

}  // namespace

void WriteFileSafely(const std::string& path, ByteSource& bytes, FileIo& io) {
    const std::optional<std::string> followed = FinalTarget(path);
    if (!followed) throw EFCreateError(path);
    const std::string& target = *followed;
    const std::optional<ExistingFile> old = FindExistingFile(target);
    // Opening a FIFO for writing waits for a reader, and a device never holds a file's text.
    if (old && old->kind == FileKind::Special) throw EFCreateError(path, "not a regular file");
    if (old && !old->mayBeWritten) throw EFCreateError(path);
    if (old && old->mustBeWrittenInPlace) return WriteInPlace(path, target, bytes, io);
    const ExistingFile* replaced = old ? &*old : nullptr;
    if (WriteThroughTemporary(target, replaced, "", Naming::InPlaceOfAny, bytes, io) == IoStatus::Done) return;
    if (old) return WriteInPlace(path, target, bytes, io);
    // Made while this write ran: another program's file is not to be written over unseen.
    if (WriteNewFileInPlace(path, target, "", bytes, io) == IoStatus::Exists) throw EFCreateError(path);
}

bool WriteNewFile(const std::string& path, ByteSource& bytes, const std::string& accessOf, FileIo& io) {
    const IoStatus through = WriteThroughTemporary(path, nullptr, accessOf, Naming::OnlyIfFree, bytes, io);
    if (through != IoStatus::Failed) return through == IoStatus::Done;
    return WriteNewFileInPlace(path, path, accessOf, bytes, io) == IoStatus::Done;
}
