#pragma once

#include "windows_files.h"

#include <string>

// A file held open by a second process (file_holder) for as long as this object lives: "write", "read" or
// "read-all", as file_holder.cpp says.
class HeldFile {
public:
    HeldFile(const std::string& mode, const std::string& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // What the holder said once it opened the file (or failed to): "held" while it holds it.
    const std::string& State() const { return state_; }

private:
    PROCESS_INFORMATION process_{};
    HANDLE input_ = nullptr;  // the holder's standard input: closing it lets the holder end
    std::string state_;
};
