// Saving lines where only POSIX systems can make it fail: a file size limit, and a device.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

#include "file_round_trip.h"
#include "files/line_files.h"
#include "files/file_errors.h"
#include "support/child_process.h"
#include "support/lines_of.h"

namespace {

TEST_F(FileRoundTrip, ShortWriteIsStreamWriteError) {
    // A file may grow to 10 bytes only: the first write stops short, the next fails.
    const ChildResult child = RunWithFileSizeLimit(10, [&] {
        return ErrorOf([&] { SaveToFile(ListOf({"a line longer than ten bytes"}), PathOf("out.ini")); });
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "Stream write error");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{});
}

TEST_F(FileRoundTrip, ADeviceIsNoFileToSaveTo) {
    struct stat info {};
    if (stat("/dev/full", &info) != 0) GTEST_SKIP() << "this machine has no /dev/full";
    try {
        SaveToFile(ListOf({"a"}), "/dev/full");
        ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file /dev/full: not a regular file");
    }
}

}  // namespace
