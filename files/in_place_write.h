#pragma once

#include <string>
#include <string_view>

#include "files/byte_source.h"
#include "files/file_io.h"

// Writing over a file's own bytes, for a file that must stay the same file (hard links, an owner that cannot
// be given back) or that has no room for a temporary file beside it. Paths: path is the caller's, for
// messages; target is the file it finally names.

// Writes bytes over the existing regular file at target; they come from memory (a source that reads a file is
// written to new files only, which a failure removes). Room for them is set aside first, so that a full disk
// fails before any byte changes; when writing still fails, or the source raises, the file's old raw bytes are
// written back and it gets its old size again. Raises EFCreateError with path when it cannot be opened for
// writing or is not a regular file, EFOpenError with path when its old bytes cannot be read, EWriteError when
// writing failed and the file holds its old bytes again (or, should only closing it fail after the flush, all
// the new ones), and EIncompleteFile with path when even the old bytes could not be put back.
void WriteInPlace(const std::string& path, const std::string& target, ByteSource& bytes, FileIo& io);

// Writes bytes into a new file at target, made for them: Exists, with nothing written, when a file of that
// name is there. The file takes the access of the file at accessOf, as WriteNewFile says, or the usual access
// when accessOf is empty. A file that cannot be completed is removed again rather than left half-written.
// Raises EFCreateError with path when it cannot be made, EWriteError when writing stops part way,
// and what the source raises when it fails.
IoStatus WriteNewFileInPlace(const std::string& path, const std::string& target, const std::string& accessOf,
                             ByteSource& bytes, FileIo& io);
