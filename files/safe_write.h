#pragma once

#include <string>
#include <string_view>

#include "files/file_io.h"

// Replaces the file's contents with bytes so that a failure leaves the old contents whole: the new text goes
// to a temporary file beside it that takes the file's place once complete. Where that would change what the
// file is (several hard links, an owner that cannot be given back, no room for a temporary file beside it,
// a failed rename), the file is written in place instead. A symbolic link stays and its target gets the text.
// The only way the program writes a file. Raises EFCreateError with path when the file may not be written,
// EWriteError when writing stops part way.
void WriteFileSafely(const std::string& path, std::string_view bytes, FileIo& io = SystemFileIo());
