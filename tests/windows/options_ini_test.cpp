// Options.ini on Windows: one line in the ANSI code page, as every copy of it so far, so older files keep
// working both ways; a folder that code page cannot hold is written as UTF-8 after a byte order mark, and both
// are read back as they were.
#include <gtest/gtest.h>

#include "files/options_text.h"
#include "support/command_fixture.h"
#include "support/error_of.h"
#include "windows_files.h"

namespace {

const std::string kMark = "\xEF\xBB\xBF";

// These tests spell Windows-1252 bytes, the ANSI code page of Western European and US English Windows.
class OptionsIni : public FileCommandsTest {
protected:
    void SetUp() override { ASSERT_EQ(GetACP(), 1252u) << "the test's ANSI code page"; }

    // A game folder of that name beside the program's, holding a UTEngine.ini.
    std::string GameFolder(const std::string& name) {
        const std::string folder = root.Path() + name + "\\";
        EXPECT_TRUE(MakeFolder(folder)) << name;
        WriteBytes(folder + "UTEngine.ini", EngineIni());
        return folder;
    }
};

TEST_F(OptionsIni, TextBecomesBytesAndBytesText) {
    const struct {
        const char* what;
        std::string text;
        std::string bytes;
    } cases[] = {
        {"plain ASCII", "C:\\Games\\Config\\\r\n", "C:\\Games\\Config\\\r\n"},
        {"Windows-1252 letters", "C:\\Spiele\\Caf\xC3\xA9 \xC3\xBC\\\r\n", "C:\\Spiele\\Caf\xE9 \xFC\\\r\n"},
        {"Cyrillic", "C:\\\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD\\\r\n", kMark + "C:\\\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD\\\r\n"},
        {"a letter with a look-alike", "C:\\\xCE\xA9mega\\\r\n", kMark + "C:\\\xCE\xA9mega\\\r\n"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OptionsBytesOf(c.text), c.bytes) << c.what;
        EXPECT_EQ(OptionsTextOf(c.bytes), c.text) << c.what;
    }
}

TEST_F(OptionsIni, AnOlderFileInTheAnsiCodePageStillLoads) {
    const std::string cafe = GameFolder("Caf\xC3\xA9");
    WriteBytes(OptionsPath(), root.Path() + "Caf\xE9\\\r\n");  // as an older copy of the program wrote it
    LoadAtStart(window, platform);
    EXPECT_EQ(window.choiceFolder, cafe);
    EXPECT_EQ(window.iniFileName, cafe + "\\UTEngine.ini");
    EXPECT_EQ(window.document.Text(), EngineIni());
}

TEST_F(OptionsIni, LoadRemembersAFolderInTheAnsiCodePageWhenItFits) {
    const std::string cafe = GameFolder("Caf\xC3\xA9");
    LoadAtStart(window, platform);
    window.choices = {cafe + "UTEngine.ini"};
    LoadCommand(window, platform);
    EXPECT_EQ(ReadBytes(OptionsPath()), root.Path() + "Caf\xE9\\\r\n");
}

TEST_F(OptionsIni, AFolderOutsideTheAnsiCodePageIsRememberedAndLoadsAtTheNextStart) {
    const std::string ivan = GameFolder("\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD");
    LoadAtStart(window, platform);
    window.choices = {ivan + "UTEngine.ini"};
    LoadCommand(window, platform);
    EXPECT_EQ(ReadBytes(OptionsPath()), kMark + ivan + "\r\n");
    HeadlessFileWindow nextStart;
    LoadAtStart(nextStart, platform);
    EXPECT_EQ(nextStart.choiceFolder, ivan);
    EXPECT_EQ(nextStart.iniFileName, ivan + "\\UTEngine.ini");
    EXPECT_EQ(nextStart.document.Text(), EngineIni());
}

// The one line cannot hold a folder whose name holds a line break: the next start would open another one.
// Windows names hold none, but the folder part of a chosen path can, where ".." steps back out of such a name:
// the system drops both by their text before it looks at any folder.
TEST_F(OptionsIni, AFolderPartWithALineBreakIsOpenedButNotRemembered) {
    WriteBytes(iniPath, EngineIni());
    WriteBytes(OptionsPath(), root.Path() + "before\\\r\n");
    LoadAtStart(window, platform);
    for (const std::string name : {"line\nfeed", "carriage\rreturn", "both\r\n"}) {
        const std::string chosen = gameDir + name + "\\..\\UTEngine.ini";
        window.choices = {chosen};
        EXPECT_EQ(ErrorOf([&] { LoadCommand(window, platform); }), "no error");
        EXPECT_EQ(window.iniFileName, chosen);
        EXPECT_EQ(window.document.Text(), EngineIni());
        EXPECT_EQ(ReadBytes(OptionsPath()), root.Path() + "before\\\r\n");
    }
}

}  // namespace
