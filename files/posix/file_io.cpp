#include "files/file_io.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "files/posix/descriptor.h"

WriteResult FileIo::Write(FileHandle file, std::string_view bytes) {
    for (;;) {
        const ssize_t written = write(DescriptorOf(file), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;  // a signal came first; nothing was written
        if (written <= 0) return {IoStatus::Failed, 0};
        return {IoStatus::Done, static_cast<std::size_t>(written)};
    }
}

IoStatus FileIo::Sync(FileHandle file) {
    if (fsync(DescriptorOf(file)) == 0) return IoStatus::Done;
    return errno == EINVAL ? IoStatus::Unsupported : IoStatus::Failed;
}

IoStatus FileIo::Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? IoStatus::Done : IoStatus::Failed;
}

IoStatus FileIo::SetSize(FileHandle file, std::uint64_t size) {
    for (;;) {
        if (ftruncate(DescriptorOf(file), static_cast<off_t>(size)) == 0) return IoStatus::Done;
        if (errno != EINTR) return IoStatus::Failed;
    }
}

IoStatus FileIo::Rewind(FileHandle file) {
    return lseek(DescriptorOf(file), 0, SEEK_SET) == 0 ? IoStatus::Done : IoStatus::Failed;
}

FileIo& SystemFileIo() {
    // Every command takes its file calls from here, before it writes: a write past the process's file-size
    // limit must then fail as a full disk does, rather than end the program with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    static FileIo io;
    return io;
}
