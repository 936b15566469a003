#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The physical limit the program's file work is held against: the same files read and written
// as bytes, with no lines in between.

// A file's bytes in room that was not filled before the read.
struct PlainBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

// The whole file's bytes, read in one piece straight into room of its size, never filled first, under the
// same page advice the program gives its own room: the fairest plain read.
PlainBytes ReadBytes(const std::string& path);

// Replaces or creates path with bytes the way Save does at the system level: a temporary file
// beside it, written, flushed to disk, renamed over the path, and the folder flushed.
void WriteBytesSynced(const std::string& path, std::string_view bytes);
