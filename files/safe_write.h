#pragma once

#include <string>
#include <string_view>

#include "files/byte_source.h"
#include "files/file_io.h"

// Replaces the file's contents with bytes so that a failure leaves the old contents whole: the new text goes
// to a temporary file beside it that takes the file's place once complete, keeping the old file's owner,
// access and extended attributes. Where that would change what the file is (several hard links, an owner
// that cannot be given back, no room for a temporary file beside it, a failed rename), the file is written in
// place instead (see WriteInPlace). A symbolic link stays and its target gets the text, unless another user
// may have planted it (see FinalTarget). Only a regular file is written. The only way the program writes over
// a file.
// Contract: the file ends with all the new bytes, or it holds its old bytes and EFCreateError (with path, and
// "not a regular file" for a FIFO, a socket or a device) or EWriteError is raised, or, only when writing in
// place failed and its old bytes could not be put back, EIncompleteFile with path is raised. A source that
// raises fails an in-place write as a failed write does; before the file is touched, its exception passes on.
void WriteFileSafely(const std::string& path, ByteSource& bytes, FileIo& io = SystemFileIo());
inline void WriteFileSafely(const std::string& path, std::string_view bytes, FileIo& io = SystemFileIo()) {
    BytesInMemory source(bytes);
    WriteFileSafely(path, source, io);
}

// Writes bytes into a new file at path, which never takes the place of a file that is there: false, with
// nothing written, when a file of that name exists. Written as WriteFileSafely writes a new file, it is there
// complete or not at all. A copy of another file takes that file's access (see GiveAccessOf), the file at
// accessOf; with accessOf empty the new file gets the usual access. Raises EFCreateError with path when it
// cannot be made, EWriteError when writing stops part way, and what the source raises when it fails,
// with nothing left behind.
bool WriteNewFile(const std::string& path, ByteSource& bytes, const std::string& accessOf,
                  FileIo& io = SystemFileIo());
inline bool WriteNewFile(const std::string& path, std::string_view bytes, const std::string& accessOf,
                         FileIo& io = SystemFileIo()) {
    BytesInMemory source(bytes);
    return WriteNewFile(path, source, accessOf, io);
}
