#pragma once

#include <optional>
#include <string>

// The operating system's file calls that the reader and the safe writer are built on. The policy over them is
// the same everywhere and lives beside this header; files/posix/ implements these declarations for POSIX
// systems, and a layer for another system implements the same ones.

// The whole content of the file at path, or nothing when it cannot be opened or read (a folder cannot).
std::optional<std::string> ReadWholeFile(const std::string& path);
