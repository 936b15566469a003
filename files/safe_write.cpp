#include "files/safe_write.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/exceptions.h"
#include "settings/text_helpers.h"

ssize_t FileIo::Write(int fd, const void* data, std::size_t size) { return write(fd, data, size); }

int FileIo::Sync(int fd) { return fsync(fd); }

int FileIo::Rename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()); }

FileIo& SystemFileIo() {
    static FileIo io;
    return io;
}

namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kTemporaryNameTries = 100;

// Owns an open descriptor and closes it at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now; false when the close reports an error (data that never reached the disk).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

// Removes the temporary file at the end of its scope unless it took the target's place.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (!path_.empty() && !kept_) unlink(path_.c_str());
    }
    void Set(std::string path) { path_ = std::move(path); }
    const std::string& Path() const { return path_; }
    void Keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

// The folder part of a path, ending with "/", or empty for a bare name.
std::string FolderOf(const std::string& path) { return PathFolder(path, '/'); }

// The text a symbolic link holds, or empty when it cannot be read.
std::string ReadLink(const std::string& path) {
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size()) return buffer.substr(0, static_cast<std::size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

// Follows symbolic links to the path they finally name, which need not exist yet.
std::string FinalTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        const std::string link = ReadLink(current);
        if (link.empty()) return current;
        current = link.front() == '/' ? link : FolderOf(current) + link;
    }
    return current;  // a loop: opening it fails as a loop should
}

// The same refusal as a plain write would give, so a rename never replaces a file that may not be written.
// A read-only file is refused even where the process could override it, as root can.
void CheckWritable(const std::string& path, const std::string& target, const struct stat& info) {
    if (S_ISDIR(info.st_mode) || (info.st_mode & S_IWUSR) == 0) throw EFCreateError(path);
    Descriptor probe(open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!probe.Valid()) throw EFCreateError(path);
}

// A replaced file would lose its other names, or stop being the device or pipe it is.
bool MustWriteInPlace(const struct stat& info) { return !S_ISREG(info.st_mode) || info.st_nlink > 1; }

// Writes all bytes or raises EWriteError.
void WriteAll(int fd, std::string_view bytes, FileIo& io) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = io.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw EWriteError();
        done += static_cast<std::size_t>(written);
    }
}

// Writes the file over its old contents, as a plain save does.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes, FileIo& io) {
    Descriptor fd(open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd.Valid()) throw EFCreateError(path);
    WriteAll(fd.Get(), bytes, io);
    // Devices and pipes cannot be flushed (EINVAL); that loses nothing.
    if ((io.Sync(fd.Get()) != 0 && errno != EINVAL) || !fd.Close()) throw EWriteError();
}

// A name beside the target that a temporary file can take.
std::string TemporaryName(const std::string& target) {
    static unsigned counter = 0;
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(folder.size());
    return folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

// Creates a new, empty temporary file beside the target; an invalid descriptor when the folder allows none.
// A new file gets the usual creation mode; a replacement starts private and takes the old mode later.
// Where the file system allows, the file has no name until it is complete, so a process killed while
// writing it leaves nothing behind.
Descriptor CreateTemporary(const std::string& target, bool replacing, TemporaryFile& temporary) {
    const mode_t mode = replacing ? 0600 : 0666;
    const std::string folder = FolderOf(target);
    const int unnamed = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0) return Descriptor(unnamed);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = TemporaryName(target);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            temporary.Set(name);
            return Descriptor(fd);
        }
        if (errno != EEXIST) break;
    }
    return Descriptor();
}

// Gives a complete unnamed temporary file a name beside the target, which the rename then moves over it.
bool NameTemporary(int fd, const std::string& target, TemporaryFile& temporary) {
    if (!temporary.Path().empty()) return true;  // named when created
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const std::string name = TemporaryName(target);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.Set(name);
            return true;
        }
        if (errno != EEXIST) break;
    }
    return false;
}

// Gives the temporary file the old file's owner, group and permission bits; false when they cannot be given.
bool TakeOverIdentity(int fd, const struct stat& old) {
    struct stat mine {};
    if (fstat(fd, &mine) != 0) return false;
    if ((mine.st_uid != old.st_uid || mine.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return fchmod(fd, old.st_mode & 07777) == 0;  // after the chown, which clears set-id bits
}

// Makes the rename itself last: a crash afterwards must not bring the old file back.
void SyncFolder(const std::string& target) {
    const std::string folder = FolderOf(target);
    Descriptor fd(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is in place already; a folder that cannot be flushed is no reason to report a failure.
    if (fd.Valid()) fsync(fd.Get());
}

// Writes bytes to a temporary file and renames it over the target. False, with nothing changed, when this
// route cannot keep what the file is (its owner) or the folder takes no temporary file or the rename fails.
bool WriteByReplacing(const std::string& target, const struct stat* old, std::string_view bytes, FileIo& io) {
    TemporaryFile temporary;
    Descriptor fd = CreateTemporary(target, old != nullptr, temporary);
    if (!fd.Valid()) return false;
    if (old && !TakeOverIdentity(fd.Get(), *old)) return false;
    WriteAll(fd.Get(), bytes, io);
    if (io.Sync(fd.Get()) != 0) throw EWriteError();
    if (!NameTemporary(fd.Get(), target, temporary)) return false;
    if (!fd.Close()) throw EWriteError();
    if (io.Rename(temporary.Path(), target) != 0) return false;
    temporary.Keep();
    SyncFolder(target);
    return true;
}

}  // namespace

void WriteFileSafely(const std::string& path, std::string_view bytes, FileIo& io) {
    const std::string target = FinalTarget(path);
    struct stat info {};
    const bool exists = stat(target.c_str(), &info) == 0;
    if (exists) CheckWritable(path, target, info);
    if (exists && MustWriteInPlace(info)) return WriteInPlace(path, target, bytes, io);
    if (WriteByReplacing(target, exists ? &info : nullptr, bytes, io)) return;
    if (exists) return WriteInPlace(path, target, bytes, io);
    // A file that was not there before is taken away again rather than left half-written.
    try {
        WriteInPlace(path, target, bytes, io);
    } catch (const EWriteError&) {
        unlink(target.c_str());
        throw;
    }
}
