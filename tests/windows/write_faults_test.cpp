// Writing fails part way on Windows: the file keeps its old bytes, whether it was being replaced or written
// in place, nothing is left beside it, and a backup never takes the place of another.
#include <gtest/gtest.h>

#include "files/safe_write.h"
#include "support/command_fixture.h"
#include "support/error_of.h"
#include "support/source_that_throws.h"
#include "windows_files.h"

namespace {

const std::string kOld = "[Visual]\r\nBloom=True\r\n";
const std::string kNew = "[Visual]\r\nBloom=FALSE\r\nDetailMode=2\r\n";

// The system's calls, with every write after the first `room` bytes failing as a full disk does; the write
// that puts old bytes back in place is allowed once the failure happened.
class FullDisk : public FileIo {
public:
    explicit FullDisk(std::size_t room) : room_(room) {}
    WriteResult Write(FileHandle file, std::string_view bytes) override {
        if (failed_) return FileIo::Write(file, bytes);  // the old bytes going back
        if (written_ >= room_) {
            failed_ = true;
            return {IoStatus::Failed, 0};
        }
        const WriteResult result = FileIo::Write(file, bytes.substr(0, room_ - written_));
        written_ += result.written;
        return result;
    }
    IoStatus Rename(const std::string& from, const std::string& to) override {
        return failRename ? IoStatus::Failed : FileIo::Rename(from, to);
    }
    bool failRename = false;

private:
    std::size_t room_;
    std::size_t written_ = 0;
    bool failed_ = false;
};

class WindowsWriteFaults : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.Path() + "UTEngine.ini";
        WriteBytes(path, kOld);
    }
    TempFolder folder;
    std::string path;
};

TEST_F(WindowsWriteFaults, AReplacementThatStopsPartWayLeavesTheFileAsItWas) {
    for (std::size_t room : {std::size_t(0), std::size_t(1), kNew.size() - 1}) {
        FullDisk io(room);
        EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew, io); }), "Stream write error") << room;
        EXPECT_EQ(ReadBytes(path), kOld) << room;
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"}) << room;
    }
}

TEST_F(WindowsWriteFaults, AnInPlaceWriteThatStopsPutsTheOldBytesBack) {
    const std::string other = folder.Path() + "second name.ini";
    ASSERT_TRUE(CreateHardLinkW(WideOf(other).c_str(), WideOf(path).c_str(), nullptr));
    for (std::size_t room : {std::size_t(0), std::size_t(5), kNew.size() - 1}) {
        FullDisk io(room);
        EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew, io); }), "Stream write error") << room;
        EXPECT_EQ(ReadBytes(path), kOld) << room;
        EXPECT_EQ(ReadBytes(other), kOld) << room;
    }
}

// A source that raises part way fails the in-place write as a failed write does: the old bytes go back.
TEST_F(WindowsWriteFaults, AnInPlaceWriteWhoseSourceThrowsPutsTheOldBytesBack) {
    const std::string other = folder.Path() + "second name.ini";
    ASSERT_TRUE(CreateHardLinkW(WideOf(other).c_str(), WideOf(path).c_str(), nullptr));
    for (std::size_t throwAt : {std::size_t(0), std::size_t(1), kOld.size() / SourceThatThrows::kPiece + 1}) {
        SourceThatThrows source(kNew, throwAt);
        EXPECT_EQ(MessageOf([&] { WriteFileSafely(path, source); }), "Stream write error") << throwAt;
        EXPECT_EQ(ReadBytes(path), kOld) << throwAt;
        EXPECT_EQ(ReadBytes(other), kOld) << throwAt;
    }
}

TEST_F(WindowsWriteFaults, AFailedRenameFallsBackToWritingInPlace) {
    FullDisk io(1 << 20);
    io.failRename = true;
    WriteFileSafely(path, kNew, io);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
}

// Two Saves at the same moment: the second backup takes the next millisecond's name.
class WindowsBackups : public FileCommandsTest {};

TEST_F(WindowsBackups, ABackupNeverTakesThePlaceOfAnother) {
    WriteBytes(iniPath, kOld);
    LoadAtStart(window, platform);
    window.choices = {iniPath};
    LoadCommand(window, platform);
    SaveCommand(window, platform);
    WriteBytes(iniPath, "changed by another program\r\n");
    SaveCommand(window, platform);
    const std::string first = "UTEngine.ini.-14.03.2011 0,5-.ini";
    const std::string second = "UTEngine.ini.-14.03.2011 0,500000011574074-.ini";
    EXPECT_EQ(FolderEntries(BackupDir()), (std::vector<std::string>{first, second}));
    EXPECT_EQ(ReadBytes(BackupDir() + first), kOld);
    EXPECT_EQ(ReadBytes(BackupDir() + second), "changed by another program\r\n");
}

}  // namespace
