/*
 * Tests LoadAtStart, which fills a headless window at program start from the first line of
 * Options.ini or from a file named on the command line. A remembered folder becomes the file
 * dialog's folder, and UTEngine.ini in it is loaded and parsed if it is there. Without it the
 * window stays empty with Save disabled. A file named at start is loaded as Load loads a chosen
 * one, and its folder replaces the remembered one in Options.ini. An Options.ini that is empty,
 * starts with an empty line or holds a NUL byte counts as none.
 */
#include <filesystem>

#include "command_fixtures.h"
#include "support/error_of.h"

namespace {

// Without Options.ini the dialog keeps its design-time folder and no parse runs.
TEST_F(StartUp, WithoutOptionsIniLoadsNothing) {
    LoadAtStart(window, platform);
    EXPECT_EQ(window.exeDir, programDir);
    EXPECT_EQ(window.document.Count(), 0);
    EXPECT_EQ(window.messages.Count(), 0);
    EXPECT_EQ(window.iniFileName, "");
    EXPECT_EQ(window.statusText, "");
    EXPECT_EQ(window.choiceFolder, "design folder");
    EXPECT_FALSE(window.saveButton.Enabled());
    EXPECT_EQ(window.parseCount, 0);
}

// A file named on the command line is opened as Load opens a chosen file, instead of the remembered one.
TEST_F(StartUp, AFileToOpenBecomesTheDocumentInsteadOfTheRememberedOne) {
    // A remembered folder with a loadable UTEngine.ini is set up first, so the test shows that the
    // named file wins over it.
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(iniPath, EngineIni());
    const std::string other = root.Path() + "other" + kPathSeparator;
    std::filesystem::create_directory(other);
    WriteBytes(other + "Mine.ini", EngineIni({"Bloom"}, "\n"));
    LoadAtStart(window, platform, other + "Mine.ini");
    EXPECT_EQ(window.iniFileName, other + "Mine.ini");
    EXPECT_EQ(window.statusText, other + "Mine.ini");
    EXPECT_EQ(window.document.Text(), EngineIni({"Bloom"}));
    // The LF-only file is held with CR LF breaks, and a single parse produced the Bloom message.
    EXPECT_EQ(window.messages.Text(), "Bloom not found/defective!\r\n");
    EXPECT_EQ(window.parseCount, 1);
    EXPECT_TRUE(window.saveButton.Enabled());
    EXPECT_EQ(ReadBytes(OptionsPath()), other + "\r\n");  // its folder is remembered
    EXPECT_EQ(window.choiceFolder, "design folder");       // the next Load reads Options.ini itself
}

TEST_F(StartUp, AFileToOpenThatCannotBeOpenedGivesLoadsMessageAndAnEmptyWindow) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(iniPath, EngineIni());
    const std::string missing = root.Path() + "missing.ini";
    // A failed open leaves the window as a fresh one apart from exeDir, and Options.ini keeps the
    // old folder.
    EXPECT_EQ(ErrorOf([&] { LoadAtStart(window, platform, missing); }), "Cannot open file " + missing);
    HeadlessFileWindow expected;
    expected.exeDir = programDir;
    EXPECT_EQ(window.State(), expected.State());
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

TEST_F(StartUp, RememberedFolderWithoutUTEngineIniOnlySetsTheDialogFolder) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(gameDir + "Other.ini", EngineIni());  // only UTEngine.ini is looked for
    LoadAtStart(window, platform);
    EXPECT_EQ(window.choiceFolder, gameDir);
    EXPECT_EQ(window.document.Count(), 0);
    EXPECT_EQ(window.iniFileName, "");
    EXPECT_EQ(window.statusText, "");
    EXPECT_FALSE(window.saveButton.Enabled());
    EXPECT_EQ(window.parseCount, 0);
}

TEST_F(StartUp, LoadsUTEngineIniFromTheRememberedFolder) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(iniPath, EngineIni({"Bloom"}, "\n"));
    LoadAtStart(window, platform);
    EXPECT_EQ(window.iniFileName, gameDir + kPathSeparator + "UTEngine.ini");  // the doubled separator is kept
    // The status text joins the folder and the name directly, so it has one separator where
    // iniFileName has two.
    EXPECT_EQ(window.statusText, gameDir + "UTEngine.ini");
    EXPECT_EQ(window.choiceFolder, gameDir);
    EXPECT_EQ(window.document.Text(), EngineIni({"Bloom"}, "\r\n"));
    EXPECT_EQ(window.messages.Text(), "Bloom not found/defective!\r\n");
    EXPECT_TRUE(window.saveButton.Enabled());
    EXPECT_EQ(window.parseCount, 1);
}

struct OptionsCase {
    const char* what;
    std::string optionsBytes;
    std::string iniFileName;
    std::string statusText;
};

TEST_F(StartUp, UsesLineZeroOfOptionsIniUnchanged) {
    const std::string game = gameDir.substr(0, gameDir.size() - 1);  // without the final separator
    WriteBytes(iniPath, EngineIni());
    // Only the bytes before the first CR or LF count, used as written: no separator is added,
    // later lines are ignored, and a last line without a break still ends at the LF.
    const OptionsCase cases[] = {
        {"folder without the final separator", game + "\r\n", game + kPathSeparator + "UTEngine.ini", game + "UTEngine.ini"},
        {"several lines", gameDir + "\r\n/elsewhere/\r\n", gameDir + kPathSeparator + "UTEngine.ini", gameDir + "UTEngine.ini"},
        {"a lone LF and no final break", gameDir + "\nx", gameDir + kPathSeparator + "UTEngine.ini", gameDir + "UTEngine.ini"},
    };
    for (const OptionsCase& c : cases) {
        // A fresh window for each case keeps a document loaded by one case from hiding a failure
        // in the next.
        HeadlessFileWindow fresh;
        WriteBytes(OptionsPath(), c.optionsBytes);
        LoadAtStart(fresh, platform);
        EXPECT_EQ(fresh.iniFileName, c.iniFileName) << c.what;
        EXPECT_EQ(fresh.statusText, c.statusText) << c.what;
        EXPECT_EQ(fresh.document.Text(), EngineIni()) << c.what;
    }
}

// The dialog folder is taken from Options.ini without a check that the folder still exists.
TEST_F(StartUp, AFolderThatNoLongerExistsStillOpensTheDialogThere) {
    WriteBytes(OptionsPath(), root.Path() + "gone" + kPathSeparator + "\r\n");
    LoadAtStart(window, platform);
    EXPECT_EQ(window.choiceFolder, root.Path() + "gone" + kPathSeparator);
    EXPECT_EQ(window.document.Count(), 0);
    EXPECT_FALSE(window.saveButton.Enabled());
}

TEST_F(StartUp, AnOptionsIniWithoutAUsableFolderCountsAsNone) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"zero bytes", ""},
        {"an empty first line", "\r\n" + gameDir + "\r\n"},
        {"a NUL byte", gameDir.substr(0, 3) + std::string(1, '\0') + gameDir.substr(3) + "\r\n"},
    };
    // A loadable UTEngine.ini sits in gameDir, so a case that wrongly used a later line or the
    // bytes around the NUL would load it and fail the count checks.
    WriteBytes(iniPath, EngineIni());
    for (const auto& c : cases) {
        HeadlessFileWindow fresh;
        WriteBytes(OptionsPath(), c.bytes);
        // None of these raises an error; each falls back as if Options.ini were absent.
        EXPECT_EQ(ErrorOf([&] { LoadAtStart(fresh, platform); }), "no error") << c.what;
        EXPECT_EQ(fresh.choiceFolder, "design folder") << c.what;
        EXPECT_EQ(fresh.document.Count(), 0) << c.what;
        EXPECT_EQ(fresh.parseCount, 0) << c.what;
    }
}

}  // namespace
