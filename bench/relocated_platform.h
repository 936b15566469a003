#pragma once

#include <string>
#include <utility>

#include "files/file_commands.h"

// The system's platform, with the program taken to lie in another folder: Options.ini and the Backup folder go
// there and never beside the real build.
class RelocatedPlatform : public SystemPlatform {
public:
    explicit RelocatedPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string ExecutablePath() const override { return folder_ + "/prismvale"; }

private:
    std::string folder_;
};
