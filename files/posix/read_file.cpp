#include "files/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "files/posix/descriptor.h"

namespace {

// How much one read takes: small enough to stay in the cache on its way into the result.
constexpr std::size_t kChunk = 1 << 16;

// What a path that cannot be opened names: a socket, for one, is no regular file, not a missing one.
ReadStatus ClassifyUnopened(const std::string& path) {
    struct stat info {};
    const bool special = stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
    return special ? ReadStatus::NotRegular : ReadStatus::CannotOpen;
}

// What the open descriptor is: its type is looked at on the descriptor itself, so that nothing put at the
// path in between can be read in its stead.
ReadStatus Classify(int fd, const std::string& path) {
    struct stat info {};
    if (fd < 0) return ClassifyUnopened(path);
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) return ReadStatus::CannotOpen;
    if (!S_ISREG(info.st_mode)) return ReadStatus::NotRegular;
    // Reads of a regular file wait for the disk as they should.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return ReadStatus::CannotOpen;
    return ReadStatus::Done;
}

// Asks for large pages under the room reserved for a large file. Each first touch of a small page costs a fault,
// which in a virtual machine costs more than copying the page: a 10 MB file read into fresh memory took 40 ms
// with small pages and 15 ms with large ones. Only advice: where the system has no large pages nothing changes.
void AdviseLargePages(std::string& room) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kLarge = 2u << 20;
    constexpr std::uintptr_t kPage = 4096;
    if (room.capacity() < 2 * kLarge) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(room.data());
    const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (begin + room.capacity()) & ~(kPage - 1);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)room;
#endif
}

}  // namespace

// Opening does not wait: a FIFO without a writer would block a plain open for good.
FileReader::FileReader(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) file_ = OpenFile(HandleOf(fd));
    status_ = Classify(fd, path);
}

std::size_t FileReader::ExpectedSize() const {
    struct stat info {};
    return fstat(DescriptorOf(file_.Handle()), &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size)
                                                                               : 0;
}

bool FileReader::Read(char* room, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t read_now = read(DescriptorOf(file_.Handle()), room, size);
        if (read_now < 0 && errno == EINTR) continue;
        if (read_now < 0) return false;
        got = static_cast<std::size_t>(read_now);
        return true;
    }
}

bool FileReader::Rewind() { return lseek(DescriptorOf(file_.Handle()), 0, SEEK_SET) == 0; }

WholeFile ReadWholeFile(const std::string& path) {
    FileReader file(path);
    if (file.Status() != ReadStatus::Done) return {file.Status(), {}};
    // Read in chunks appended to the result, whose room is reserved but not filled first: filling it would touch
    // every page of a large file once more before the read does.
    std::string bytes;
    bytes.reserve(file.ExpectedSize() + 1);
    AdviseLargePages(bytes);
    std::vector<char> chunk(kChunk);
    for (;;) {
        std::size_t got = 0;
        if (!file.Read(chunk.data(), chunk.size(), got)) return {ReadStatus::CannotOpen, {}};
        if (got == 0) break;
        bytes.append(chunk.data(), got);
    }
    return {ReadStatus::Done, std::move(bytes)};
}
