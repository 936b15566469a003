// Reading what only POSIX systems have: FIFOs, sockets and devices, none of which may make a read wait.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>

#include "read_result.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"
#include "support/temp_folder.h"

namespace {

// Things that are no regular file, each made at a path in folder; the empty text when made, else why not.
struct SpecialCase {
    const char* what;
    std::function<std::string(const std::string& path)> make;
};

TEST(ReadFileBytes, RefusesWhatIsNoRegularFileWithoutWaiting) {
    TempFolder folder;
    const SpecialCase cases[] = {
        {"a FIFO nobody writes to", MakeFifo},
        {"a FIFO held open for writing", [](const std::string& path) {
             // Open at both ends and never written: a read of it would wait for good.
             const std::string why = MakeFifo(path);
             return why.empty() && open(path.c_str(), O_RDWR | O_CLOEXEC) < 0 ? "open O_RDWR failed" : why;
         }},
        {"a socket", MakeSocket},
        {"a link to /dev/zero", [](const std::string& path) { return MakeLinkTo("/dev/zero", path); }},
        {"a link to /dev/null", [](const std::string& path) { return MakeLinkTo("/dev/null", path); }},
    };
    int index = 0;
    for (const SpecialCase& c : cases) {
        const std::string path = folder.Path() + "special" + std::to_string(++index) + ".ini";
        // In a child, so that the FIFO held open goes with it.
        const ChildResult child = RunWithHangGuard(10, [&] {
            const std::string why = c.make(path);
            if (!why.empty()) return "not made: " + why;
            return ReadResult(path, NulByte::IsData) + "\n" + ReadResult(path, NulByte::IsNotText);
        });
        ASSERT_TRUE(child.ran) << c.what << ": " << child.skipReason;
        const std::string refused = "Cannot open file " + path + ": not a regular file";
        EXPECT_EQ(child.output, refused + "\n" + refused) << c.what;
    }
}

}  // namespace
