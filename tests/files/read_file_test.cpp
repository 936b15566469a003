#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "files/read_file.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"
#include "support/temp_folder.h"

namespace {

// The bytes a read gives, or the message it raises.
std::string ReadResult(const std::string& path, NulByte nul) {
    std::string bytes;
    const std::string error = ErrorOf([&] { bytes = ReadFileBytes(path, nul).View(); });
    return error == "no error" ? "bytes: " + bytes : error;
}

TEST(ReadFileBytes, GivesTheBytesAsTheyAreOrTheCallersRefusal) {
    TempFolder folder;
    const std::string text = folder.Path() + "text.ini";
    const std::string utf16 = folder.Path() + "utf16.ini";
    const std::string empty = folder.Path() + "empty.ini";
    const std::string big = folder.Path() + "big.ini";
    const std::string bigBytes(3 * 65536 + 7, '\xE9');  // more than one read's worth
    WriteBytes(text, "a\r\nb\rc\n\x80");
    WriteBytes(utf16, std::string("B\0l\0\r\0\n\0", 8));
    WriteBytes(empty, "");
    WriteBytes(big, bigBytes);
    ASSERT_EQ(mkdir((folder.Path() + "folder.ini").c_str(), 0755), 0);
    const struct {
        std::string path;
        NulByte nul;
        std::string result;
    } cases[] = {
        {text, NulByte::IsNotText, "bytes: a\r\nb\rc\n\x80"},
        {text, NulByte::IsData, "bytes: a\r\nb\rc\n\x80"},
        {empty, NulByte::IsNotText, "bytes: "},
        {big, NulByte::IsNotText, "bytes: " + bigBytes},
        {utf16, NulByte::IsData, "bytes: " + std::string("B\0l\0\r\0\n\0", 8)},
        {utf16, NulByte::IsNotText, "Cannot open file " + utf16 + ": not a text file"},
        {folder.Path() + "missing.ini", NulByte::IsData, "Cannot open file " + folder.Path() + "missing.ini"},
        {folder.Path() + "folder.ini", NulByte::IsData, "Cannot open file " + folder.Path() + "folder.ini"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadResult(c.path, c.nul), c.result) << c.path;
}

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
