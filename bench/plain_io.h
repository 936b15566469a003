#pragma once

#include <string>
#include <string_view>

// The physical limit the program's file work is held against: the same files read and written
// as bytes, with no lines in between.

// The whole file's bytes, read in one piece.
std::string ReadBytes(const std::string& path);

// Replaces or creates path with bytes the way Save does at the system level: a temporary file
// beside it, written, flushed to disk, renamed over the path, and the folder flushed.
void WriteBytesSynced(const std::string& path, std::string_view bytes);
