#pragma once

#include <memory>
#include <optional>
#include <string>

#include "files/file_io.h"

// The operating system's file calls that the reader and the safe writer are built on. The policy over them is
// the same everywhere and lives beside this header; files/posix/ implements these declarations for POSIX
// systems, over the few calls each of them makes its own way (files/posix/system_calls.h, written for Linux
// in files/linux/), and files/windows/ for Windows.

// How opening a file for reading ended.
enum class ReadStatus {
    Done,
    CannotOpen,  // missing, no access, a folder, or a read that failed or would have waited
    NotRegular,  // a FIFO, a socket or a device: never read, for it may never end or never answer
};

// Asks the system for large pages under room about to be filled with a large file's bytes or the places of its
// lines (a RoomAdvice, lines/room.h): each first touch of a small page costs a fault, which in a virtual
// machine costs more than copying the page. Only advice: where the system has no large pages nothing changes.
void AdviseLargePages(char* room, std::size_t size);

// Follows symbolic links from path to the path they finally name, which need not exist yet. Nothing when a link
// on the way may have been planted by another user: it sits in a sticky folder that everyone may write, and
// neither this user nor the folder's owner owns it. The kernel refuses to follow such a link itself (its
// fs.protected_symlinks rule), but never sees the links that the program follows by itself.
std::optional<std::string> FinalTarget(const std::string& path);

// The platform's own record of an existing file: what a file put in its place must take over from it.
struct NativeFileRecord;

// What kind of thing a path names.
enum class FileKind {
    Regular,  // a plain file of data
    Folder,
    Special,  // a FIFO, a socket or a device: opening it may wait, reading it may never end
};

// An existing file, as far as the safe writer must know it.
struct ExistingFile {
    FileKind kind = FileKind::Regular;
    // A regular file, not marked read-only (which binds even a process that could override it), and this
    // process may open it for writing.
    bool mayBeWritten = false;
    // A file put in its place would not be the same file: it has other names (hard links) that would go on
    // naming the old one.
    bool mustBeWrittenInPlace = false;
    std::shared_ptr<const NativeFileRecord> record;
};

// The file at path, or nothing when there is none.
std::optional<ExistingFile> FindExistingFile(const std::string& path);

// An open file that is closed at the end of its scope.
class OpenFile {
public:
    OpenFile() = default;
    // Takes over an open handle.
    explicit OpenFile(FileHandle handle) : handle_(handle) {}
    // Opens the existing file at path for writing, keeping its bytes, without ever waiting (as opening a FIFO
    // would); not open when it cannot be opened.
    static OpenFile ForWritingInPlace(const std::string& path);
    ~OpenFile() { Close(); }
    OpenFile(OpenFile&& other) noexcept : handle_(other.handle_) { other.handle_.reset(); }
    OpenFile& operator=(OpenFile&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = other.handle_;
            other.handle_.reset();
        }
        return *this;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return handle_.has_value(); }
    FileHandle Handle() const { return *handle_; }
    // The open file is a regular file, not a FIFO, a socket or a device; false when it is not open.
    bool IsRegularFile() const;
    // Closes now; false when closing reports an error (data that never reached the disk). Closing a file
    // that is not open does nothing and succeeds.
    bool Close();

private:
    std::optional<FileHandle> handle_;
};

// A regular file read from its start piece by piece. Opening never waits, whatever stands at the path.
class FileReader {
public:
    explicit FileReader(const std::string& path);
    // Done when the file is open for reading; why it is not otherwise.
    ReadStatus Status() const { return status_; }
    // The size the file says it has; it may grow meanwhile.
    std::size_t ExpectedSize() const;
    // Reads up to size bytes into room, counting them in got (none at the end); false when the read fails.
    bool Read(char* room, std::size_t size, std::size_t& got);
    // Goes back to the first byte; false when it cannot.
    bool Rewind();

private:
    // Named as a class here and below: on Windows, windows.h declares a function OpenFile, which hides the class
    // in a file (or a unity build's batch) that includes windows.h before this header.
    class OpenFile file_;
    ReadStatus status_;
};

// Who may open a new file as it is made.
enum class NewFileAccess {
    Usual,    // as the user's file creation mask allows
    Private,  // the user alone, until it is given the access it is to have (a file it replaces or copies)
};

// A new file made for writing, or why none was made.
struct NewFile {
    class OpenFile file;
    IoStatus status;  // Done; Exists when a file of that name is there (it is left alone); Failed otherwise
};

// Creates a new, empty file at path with that access, open for writing; never opens one that exists.
NewFile CreateNewFile(const std::string& path, NewFileAccess access);

// Gives the open file the access of the file at source, whose copy it is: source's access bits and its access
// control list, or none where it has none (a list the copy's folder gave it goes), so that the copy is open to
// no one the file was closed to. Where the list cannot be given or taken away the copy keeps only the owner's
// bits, and where no bits can be given it stays as it was made.
// With no source nothing changes; nor on Windows, where a new file takes its folder's security.
void GiveAccessOf(FileHandle file, const std::string& source);

// A new file beside a target, which either takes the target's place or is removed at the end of its scope.
class TemporaryFile {
public:
    // Creates the file, empty and open for writing, in target's folder, with that access; not open when the
    // folder takes no new file. It is always a file made new, never one that was there.
    TemporaryFile(const std::string& target, NewFileAccess access);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    FileHandle Handle() const { return file_.Handle(); }
    // Gives it what keeps the old file what it is (owner, group, access, extended attributes and so access
    // control lists), and takes away any attribute the old file lacks, such as a list inherited from the
    // folder; false when any of it cannot be given or taken away.
    bool TakeOver(const ExistingFile& old);
    // Gives it a name in the target's folder, if it has none yet (a file that stays nameless until complete
    // leaves nothing behind when the process is killed); false when no name can be given.
    bool GiveName();
    // Closes it as OpenFile::Close does.
    bool Close() { return file_.Close(); }
    // Its name, once it has one.
    const std::string& Path() const { return path_; }
    // It has taken the target's place: there is nothing to remove.
    void Keep() { kept_ = true; }

private:
    std::string target_;
    class OpenFile file_;
    std::string path_;
    bool kept_ = false;
};

// Makes a rename in target's folder last through a crash, where the system allows.
void SyncFolderOf(const std::string& target);

// Removes the file at path, if it can.
void RemoveFile(const std::string& path);

// Removes the folder at path if it is empty, and if it can.
void RemoveEmptyFolder(const std::string& path);
