#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <memory>

// The physical limit the program's file work is held against: the same files read and written
// as bytes, with no lines in between.

// A file's bytes in room that was not filled before the read.
struct PlainBytes {
    struct Free {
        bool large = false;
        void operator()(char* room) const noexcept;
    };
    std::unique_ptr<char[], Free> data;
    std::size_t size = 0;
    std::size_t Size() const { return size; }
    std::string_view View() const { return {data.get(), size}; }
};

// The whole file's bytes, read in one piece straight into room of its size, never filled first, placed and
// advised as the program places and advises its own room (on large pages): the fairest plain read.
PlainBytes ReadBytes(const std::string& path);

// The same into room the caller holds, made larger when the file does not fit; the bytes read. For the plain
// work that reads a file again and again and need not take memory for each reading.
std::string_view ReadBytesInto(const std::string& path, std::string& room);

// Replaces or creates path with bytes the way Save does at the system level: a temporary file
// beside it, written, flushed to disk, renamed over the path, and the folder flushed.
void WriteBytesSynced(const std::string& path, std::string_view bytes);
