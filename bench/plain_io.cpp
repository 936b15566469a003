/*
 * Reads and writes whole files as raw bytes through POSIX calls, with no line splitting, as the
 * baseline the program's file work is timed against. ReadBytes takes the size from fstat,
 * allocates through RoomFor and advises large pages before reading, while ReadBytesInto reuses a
 * string the caller holds. Failures to open, write, flush or rename throw std::runtime_error
 * naming the path.
 */
#include "plain_io.h"

#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_system.h"

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // The trailing slash is kept, so "a/b.ini" gives "a/", and a bare name gives "." so the folder
    // flush still has a folder to open.
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Opens path for reading, with its size.
int OpenWithSize(const std::string& path, std::size_t& size) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", path);
    struct stat info {};
    fstat(fd, &info);
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

// Reads up to size bytes into room; the bytes read.
std::size_t ReadAll(int fd, char* room, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, room + done, size - done);
        // A zero or failed read ends the loop early and the caller gets the shorter count; the
        // descriptor is closed either way.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    close(fd);
    return done;
}

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Room for size bytes placed as the program places a large file's room: from 4 MiB on, on whole 2 MiB pages.
PlainBytes RoomFor(std::size_t size) {
    const bool large = size >= 2 * kLargePage;
    // Rounds up to whole 2 MiB pages, so a 5 MiB request becomes 6 MiB; the rounded size is used
    // only for the aligned allocation.
    const std::size_t whole = (size + kLargePage - 1) / kLargePage * kLargePage;
    char* room = large ? static_cast<char*>(::operator new(whole, std::align_val_t{kLargePage})) : new char[size];
    // The deleter records which allocation was made, so Free pairs aligned operator delete or
    // delete[] correctly.
    return {std::unique_ptr<char[], PlainBytes::Free>(room, PlainBytes::Free{large}), 0};
}

}  // namespace

void PlainBytes::Free::operator()(char* room) const noexcept {
    if (large)
        ::operator delete(room, std::align_val_t{kLargePage});
    else
        delete[] room;
}

PlainBytes ReadBytes(const std::string& path) {
    std::size_t size = 0;
    const int fd = OpenWithSize(path, size);
    PlainBytes bytes = RoomFor(size + 1);
    // The same large-page advice the program gives its own room.
    AdviseLargePages(bytes.data.get(), size + 1);
    bytes.size = ReadAll(fd, bytes.data.get(), size);
    return bytes;
}

std::string_view ReadBytesInto(const std::string& path, std::string& room) {
    std::size_t size = 0;
    const int fd = OpenWithSize(path, size);
    // The room only grows, never shrinks; the returned view covers just the bytes read.
    if (room.size() < size) room.resize(size);
    return {room.data(), ReadAll(fd, room.data(), size)};
}

void WriteBytesSynced(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".plain.tmp";
    // Writing a temporary beside the target and then renaming it leaves the path with either the
    // old bytes or the complete new ones.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", temporary);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) Fail("cannot write", temporary);
        done += static_cast<std::size_t>(put);
    }
    if (fsync(fd) != 0 || close(fd) != 0) Fail("cannot flush", temporary);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot rename", temporary);
    // Flushing the folder makes the rename itself durable; if the folder cannot be opened, that
    // step is skipped.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}
