#pragma once

#include <cstdint>
#include <string>

#include "files/file_io.h"

// The system's calls, except that it fails the one chosen: writing past byte failWriteAt (counted over all
// files written through it), the flush to disk, the rename.
class FaultyIo : public FileIo {
public:
    WriteResult Write(FileHandle file, std::string_view bytes) override {
        if (written_ + bytes.size() > failWriteAt) {
            const std::size_t room = failWriteAt - written_;
            if (room == 0) return {IoStatus::Failed, 0};
            bytes = bytes.substr(0, room);  // a short write first, as a filling disk gives
        }
        const WriteResult result = FileIo::Write(file, bytes);
        written_ += result.written;
        return result;
    }
    IoStatus Sync(FileHandle file) override { return failSync ? IoStatus::Failed : FileIo::Sync(file); }
    IoStatus Rename(const std::string& from, const std::string& to) override {
        return failRename ? IoStatus::Failed : FileIo::Rename(from, to);
    }

    std::size_t failWriteAt = SIZE_MAX;
    bool failSync = false;
    bool failRename = false;

private:
    std::size_t written_ = 0;
};
