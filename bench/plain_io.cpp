#include "plain_io.h"

#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Large pages under a large room, as the program asks for under its own.
void AdviseLargePages(char* room, std::size_t size) {
    constexpr std::uintptr_t kLarge = 2u << 20;
    constexpr std::uintptr_t kPage = 4096;
    if (size < 2 * kLarge) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (begin + size) & ~(kPage - 1);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

PlainBytes ReadBytes(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", path);
    struct stat info {};
    fstat(fd, &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    PlainBytes bytes{std::make_unique_for_overwrite<char[]>(size + 1), 0};
    AdviseLargePages(bytes.data.get(), size + 1);
    while (bytes.size < size) {
        const ssize_t got = read(fd, bytes.data.get() + bytes.size, size - bytes.size);
        if (got <= 0) break;
        bytes.size += static_cast<std::size_t>(got);
    }
    close(fd);
    return bytes;
}

void WriteBytesSynced(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".plain.tmp";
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
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}
