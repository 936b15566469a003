/*
 * Creates a FIFO, a bound socket name or a symbolic link to a device at a path, returning an empty
 * text on success or a reason with the system's error text.
 */
#include "support/non_regular_files.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

std::string MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0666) == 0 ? "" : Why("mkfifo"); }

std::string MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Room is needed for the trailing NUL that memcpy copies with the path.
    if (path.size() >= sizeof address.sun_path) return "the path is too long for a socket";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return Why("socket");
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Taken before close, which could change errno.
    const std::string why = bound ? "" : Why("bind");
    close(fd);
    return why;
}

std::string MakeLinkTo(const std::string& device, const std::string& path) {
    struct stat info {};
    // A missing device gives a reason rather than a dangling link.
    if (stat(device.c_str(), &info) != 0) return "this machine has no " + device;
    return symlink(device.c_str(), path.c_str()) == 0 ? "" : Why("symlink");
}
