// Files too big for the memory a process may have: each case runs in a child under an address-space limit
// (RLIMIT_AS), which AddressSanitizer cannot run under; ctest labels these tests "unsanitized".
#include <unistd.h>

#include "file_facts.h"
#include "support/child_process.h"
#include "support/command_fixture.h"

namespace {

// What the child may map beyond what it has: far more than the small files need, far less than the big ones.
constexpr std::size_t kHeadroom = 256u << 20;
// A file of this size, all of it a hole, takes no disk and cannot be read into that headroom.
constexpr off_t kSparseSize = off_t{4} << 30;

std::string NotEnoughMemory(const std::string& path) { return "Cannot open file " + path + ": not enough memory"; }

class TooBigForMemory : public FileCommandsTest {
protected:
    void SetUp() override {
        WriteBytes(iniPath, EngineIni());
        WriteBytes(OptionsPath(), gameDir + "\r\n");
        LoadAtStart(window, platform);
    }
    // A file of that size that is all one hole.
    std::string Sparse(const std::string& name) const {
        const std::string path = gameDir + name;
        WriteBytes(path, "");
        EXPECT_EQ(truncate(path.c_str(), kSparseSize), 0);
        return path;
    }
    // A text that fits in the headroom while its lines, one for every byte, do not.
    std::string ManyLines(const std::string& name) const {
        // Each line is its break alone and takes 4 bytes of place: 64 MiB of them need 256 MiB for their places.
        const std::string text(64 << 20, '\n');
        WriteBytes(gameDir + name, text);
        return gameDir + name;
    }
};

TEST_F(TooBigForMemory, LoadSaysSoAndTheWindowKeepsItsState) {
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"a 4 GiB file", Sparse("huge.ini")},
        {"64 MiB of empty lines", ManyLines("lines.ini")},
    };
    for (const auto& c : cases) {
        const std::string before = window.State();
        const ChildResult child = RunWithMemoryLimit(kHeadroom, [&] {
            window.choices = {c.path};
            const std::string error = ErrorOf([&] { LoadCommand(window, platform); });
            return error + "\n" + (window.State() == before ? "window kept" : "window changed");
        });
        ASSERT_TRUE(child.ran) << c.what << ": " << child.skipReason;
        EXPECT_EQ(child.output, NotEnoughMemory(c.path) + "\nwindow kept") << c.what;
        EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n") << c.what;
    }
}

// Save reads the file on disk in pieces for its backup, so a file grown past the memory the process may have is
// no longer refused for its size: this one, all of it a hole, is refused for its NUL bytes, and before
// anything is made for the backup.
TEST_F(TooBigForMemory, SaveOfAFileThatGrewTooBigWritesNothing) {
    const ChildResult child = RunWithMemoryLimit(kHeadroom, [&] {
        EXPECT_EQ(truncate(window.iniFileName.c_str(), kSparseSize), 0);  // another program made it so
        return ErrorOf([&] { SaveCommand(window, platform); });
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(child.output, "Cannot open file " + window.iniFileName + ": not a text file");
    EXPECT_EQ(StatOf(iniPath).st_size, kSparseSize);
    EXPECT_EQ(FolderEntries(programDir), std::vector<std::string>{"Options.ini"});  // no Backup folder
    EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"});
}

TEST_F(TooBigForMemory, AtStartItIsReportedAndNothingLoads) {
    ASSERT_EQ(truncate(iniPath.c_str(), kSparseSize), 0);
    HeadlessFileWindow fresh;
    const ChildResult child = RunWithMemoryLimit(kHeadroom, [&] {
        const std::string error = ErrorOf([&] { LoadAtStart(fresh, platform); });
        return error + "\n" + std::to_string(fresh.parseCount) + " parses";
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(child.output, NotEnoughMemory(gameDir + "/UTEngine.ini") + "\n0 parses");
}

}  // namespace
