/*
 * Linux forms of two FileIo calls: a rename that never replaces the destination, and setting disk
 * room aside for a file.
 */
#include "files/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include "files/posix/descriptor.h"
#include "files/posix/rename_by_link.h"

IoStatus FileIo::RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return IoStatus::Done;
    if (errno == EEXIST) return IoStatus::Exists;
    // EINVAL and ENOSYS are taken as the flag or call being absent, so the rename falls back to
    // one made by a link.
    if (errno != EINVAL && errno != ENOSYS) return IoStatus::Failed;
    return RenameByLink(from, to);  // a file system without that rename
}

IoStatus FileIo::Reserve(FileHandle file, std::uint64_t size) {
    if (size == 0) return IoStatus::Done;
    for (;;) {
        if (fallocate(DescriptorOf(file), 0, 0, static_cast<off_t>(size)) == 0) return IoStatus::Done;
        // A signal breaking in makes it try again; Unsupported lets Overwrite go on writing
        // without reserved room.
        if (errno == EINTR) continue;
        return errno == EOPNOTSUPP || errno == ENOSYS ? IoStatus::Unsupported : IoStatus::Failed;
    }
}
