/*
 * Tests the Load command on a headless window. Each case scripts the dialog's answers in
 * window.choices, runs LoadCommand, and then checks the document, the messages, the status text,
 * the save button and the bytes of Options.ini beside the program. Options.ini keeps the folder of
 * the last loaded file as its first line, ending in "\r\n". A Load starts its dialog in that
 * folder and writes the chosen file's folder back. LoadAtStart on a fresh window shows what the
 * next start would open from it.
 */
#include <filesystem>

#include "command_fixtures.h"
#include "support/error_of.h"

namespace {

TEST_F(Load, CancellingChangesNothing) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    window.SetChoiceFolder(gameDir);
    const std::string before = window.State();
    // A nullopt choice is a cancelled dialog. The dialog is still shown once, from the remembered
    // folder, as the last check counts.
    window.choices = {std::nullopt};
    LoadCommand(window, platform);
    EXPECT_EQ(window.State(), before);
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
    EXPECT_EQ(window.choiceStartFolders.size(), 1u);
}

TEST_F(Load, MakesTheChosenFileTheDocumentAndRemembersItsFolderLast) {
    std::string optionsWhileParsing = "not parsed";
    // onParse runs during parsing. Finding no Options.ini at that moment shows that the folder is
    // written only after the file was parsed.
    window.onParse = [&] { optionsWhileParsing = std::filesystem::exists(OptionsPath()) ? "exists" : "absent"; };
    window.choices = {iniPath};
    LoadCommand(window, platform);
    EXPECT_EQ(window.iniFileName, iniPath);
    EXPECT_EQ(window.statusText, iniPath);
    EXPECT_EQ(window.document.Text(), EngineIni({"Bloom"}));
    EXPECT_EQ(window.messages.Text(), "Bloom not found/defective!\r\n");
    EXPECT_TRUE(window.saveButton.Enabled());
    EXPECT_EQ(optionsWhileParsing, "absent");
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
    // With no Options.ini, the dialog starts in the fixture's default place, "design folder".
    EXPECT_EQ(window.choiceStartFolders, std::vector<std::string>{"design folder"});
}

TEST_F(Load, StartsTheDialogInTheRememberedFolder) {
    // Only the first line names the folder, and what follows it is ignored.
    WriteBytes(OptionsPath(), root.Path() + "remembered" + kPathSeparator + "\r\nignored\r\n");
    window.choices = {std::nullopt};
    LoadCommand(window, platform);
    EXPECT_EQ(window.choiceStartFolders, std::vector<std::string>{root.Path() + "remembered" + kPathSeparator});
}

TEST_F(Load, RewritesOptionsIniEvenWhenTheFolderIsTheSame) {
    WriteBytes(OptionsPath(), gameDir + "\r\nsecond line\r\n");
    window.choices = {iniPath};
    LoadCommand(window, platform);
    // The second line is gone, so the file was written anew with just the folder rather than kept
    // as it stood.
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

TEST_F(Load, AMissingTypedFileChangesNothing) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    window.choices = {iniPath};
    LoadCommand(window, platform);
    // The state is taken after a good first Load, so the failed second Load must keep that loaded
    // document.
    const std::string before = window.State();
    const std::string typed = gameDir + "typo.ini";
    window.choices = {typed};
    EXPECT_EQ(ErrorOf([&] { LoadCommand(window, platform); }), "Cannot open file " + typed);
    EXPECT_EQ(window.State(), before);
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

TEST_F(Load, AFileOfAnotherNameRemembersOnlyItsFolder) {
    const std::string otherFolder = root.Path() + "other" + kPathSeparator;
    ASSERT_TRUE(std::filesystem::create_directory(otherFolder));
    WriteBytes(otherFolder + "Custom.ini", EngineIni());
    window.choices = {otherFolder + "Custom.ini"};
    LoadCommand(window, platform);
    EXPECT_EQ(window.iniFileName, otherFolder + "Custom.ini");
    EXPECT_EQ(ReadBytes(OptionsPath()), otherFolder + "\r\n");

    HeadlessFileWindow nextStart;
    LoadAtStart(nextStart, platform);  // looks for UTEngine.ini there, which is missing
    // The remembered folder becomes the dialog's start, and nothing is loaded: the document counts
    // 0 lines.
    EXPECT_EQ(nextStart.choiceFolder, otherFolder);
    EXPECT_EQ(nextStart.document.Count(), 0);
}

TEST_F(Load, MessagesOfTwoLoadsStandOneBelowTheOther) {
    WriteBytes(gameDir + "Second.ini", EngineIni({"DetailMode", "Fullscreen"}));
    window.choices = {iniPath, gameDir + "Second.ini"};
    LoadCommand(window, platform);
    LoadCommand(window, platform);
    // Messages accumulate across Loads (Bloom from the first, then DetailMode and Fullscreen from
    // the second), while the document is replaced by the second file alone.
    EXPECT_EQ(window.messages.Text(),
              "Bloom not found/defective!\r\nDetailMode not found/defective!\r\nFullscreen not found/defective!\r\n");
    EXPECT_EQ(window.document.Text(), EngineIni({"DetailMode", "Fullscreen"}));
}

TEST_F(Load, SingleSeparatorsAfterLoadDoubledAfterStartBothNameTheFile) {
    window.choices = {iniPath};
    LoadCommand(window, platform);
    HeadlessFileWindow nextStart;
    LoadAtStart(nextStart, platform);
    EXPECT_EQ(window.iniFileName, gameDir + "UTEngine.ini");
    // gameDir already ends in a separator, and the start adds another before the name, so its path
    // holds two in a row. equivalent confirms both name one file.
    EXPECT_EQ(nextStart.iniFileName, gameDir + kPathSeparator + "UTEngine.ini");
    EXPECT_TRUE(std::filesystem::equivalent(window.iniFileName, nextStart.iniFileName));
    EXPECT_EQ(nextStart.document.Text(), window.document.Text());
}

TEST_F(Load, AnOptionsIniWithoutAUsableFolderIsReplacedByTheNextLoad) {
    // None of these holds a usable folder: an empty file, a bare line break, and a path with an
    // embedded NUL, built with an explicit length of 6 so the NUL survives. Each must leave the
    // dialog at the default and be overwritten by the loaded folder.
    const std::string cases[] = {"", "\r\n", std::string("/x\0y\r\n", 6)};
    for (const std::string& bytes : cases) {
        HeadlessFileWindow fresh;
        fresh.exeDir = programDir;
        WriteBytes(OptionsPath(), bytes);
        fresh.choices = {iniPath};
        EXPECT_EQ(ErrorOf([&] { LoadCommand(fresh, platform); }), "no error");
        EXPECT_EQ(fresh.choiceStartFolders, std::vector<std::string>{"design folder"});
        EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
    }
}

}  // namespace
