// Files that another program holds open: reading fails while it may write, writing fails while it has the
// file open at all, and neither changes a byte.
#include <gtest/gtest.h>

#include "files/line_files.h"
#include "held_file.h"
#include "support/command_fixture.h"
#include "support/error_of.h"

namespace {

const std::string kHeldBytes = "[Window.Layout]\r\nBloom=True\r\n";

class ShareModes : public FileCommandsTest {
protected:
    void SetUp() override { WriteBytes(iniPath, kHeldBytes); }
};

// What one reading or writing of the file gives while another program holds it.
TEST_F(ShareModes, ReadingAndWritingAFileAnotherProgramHolds) {
    const struct {
        const char* holder;
        bool write;
        std::string result;
    } cases[] = {
        {"write", false, "Cannot open file " + iniPath},
        {"read", false, "no error"},
        {"read-all", false, "no error"},
        {"write", true, "Cannot create file " + iniPath},
        {"read", true, "Cannot create file " + iniPath},
        {"read-all", true, "Cannot create file " + iniPath},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.holder) + (c.write ? ", writing" : ", reading");
        const HeldFile held(c.holder, iniPath);
        ASSERT_EQ(held.State(), "held") << what;
        TStringList lines;
        lines.Add("Bloom=FALSE");
        const std::string result = ErrorOf([&] {
            if (c.write)
                SaveToFile(lines, iniPath);
            else
                LoadFromFile(lines, iniPath);
        });
        EXPECT_EQ(result, c.result) << what;
        EXPECT_EQ(ReadBytes(iniPath), kHeldBytes) << what;
        EXPECT_EQ(FolderEntries(gameDir), std::vector<std::string>{"UTEngine.ini"}) << what << ": nothing left beside it";
    }
}

TEST_F(ShareModes, TheFileCanBeWrittenAgainOnceTheOtherProgramLetsGo) {
    { const HeldFile held("read", iniPath); }
    TStringList lines;
    lines.Add("Bloom=FALSE");
    SaveToFile(lines, iniPath);
    EXPECT_EQ(ReadBytes(iniPath), "Bloom=FALSE\r\n");
}

}  // namespace
