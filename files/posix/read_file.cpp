#include "files/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file that outgrows its expected size grows by, at least.
constexpr std::size_t kChunk = 1 << 16;

// Owns a descriptor opened for reading.
class ReadDescriptor {
public:
    explicit ReadDescriptor(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC)) {}
    ~ReadDescriptor() {
        if (fd_ >= 0) close(fd_);
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// The size a plain file says it has; a device or pipe says nothing useful, and a file may grow meanwhile.
std::size_t ExpectedSize(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const ReadDescriptor file(path);
    struct stat info {};
    if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
    // Read straight into the result, one byte more than expected so the end shows without growing it.
    std::string bytes(ExpectedSize(info) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2 + kChunk);
        const ssize_t got = read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}
