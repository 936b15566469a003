#include "files/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "files/posix/descriptor.h"

namespace {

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
    // The descriptor keeps O_NONBLOCK. A disk file's reads ignore it and wait for the disk as they should, but
    // some regular files are fed by the kernel (its log, its trace pipes) and a read of one would wait for good:
    // with O_NONBLOCK it fails at once, and the file counts as one that cannot be read.
    return ReadStatus::Done;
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

// A 10 MB file read into fresh memory took 40 ms with small pages and 15 ms with large ones.
void AdviseLargePages(char* room, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kLarge = 2u << 20;
    constexpr std::uintptr_t kPage = 4096;
    if (size < 2 * kLarge) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (begin + size) & ~(kPage - 1);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)room;
    (void)size;
#endif
}
