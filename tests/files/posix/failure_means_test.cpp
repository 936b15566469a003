#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

// The failure cases skip themselves when the machine cannot provoke them; a machine that can provoke
// none of them would leave every such case skipped, and that must not pass unnoticed.
TEST(FailureMeans, AtLeastOneWayToProvokeRealFailuresWorks) {
    TempFolder folder;
    const ChildResult nobody = RunAsNobody([] { return std::to_string(geteuid()) + ":" + std::to_string(getegid()); });
    const bool canDropPrivileges = nobody.ran && nobody.output == "65534:65534";

    const std::string file = folder.Path() + "limited";
    const ChildResult limited = RunWithFileSizeLimit(10, [&] {
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const ssize_t first = write(fd, "0123456789abc", 13);
        const ssize_t second = write(fd, "x", 1);
        const int error = errno;
        close(fd);
        return std::to_string(first) + " " + std::to_string(second) + (error == EFBIG ? " EFBIG" : " other");
    });
    const bool canLimitFileSize = limited.ran && limited.output == "10 -1 EFBIG";

    EXPECT_TRUE(canDropPrivileges || canLimitFileSize)
        << "no way to provoke no-access or disk-full failures here: dropping to user 65534: "
        << (nobody.ran ? nobody.output : nobody.skipReason)
        << "; file size limit: " << (limited.ran ? limited.output : limited.skipReason);
}

}  // namespace
