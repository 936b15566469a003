#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/command_fixture.h"
#include "support/non_regular_files.h"

namespace {

class StartUp : public FileCommandsTest {};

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
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(iniPath, EngineIni());
    const std::string other = root.Path() + "other/";
    mkdir(other.c_str(), 0755);
    WriteBytes(other + "Mine.ini", EngineIni({"Bloom"}, "\n"));
    LoadAtStart(window, platform, other + "Mine.ini");
    EXPECT_EQ(window.iniFileName, other + "Mine.ini");
    EXPECT_EQ(window.statusText, other + "Mine.ini");
    EXPECT_EQ(window.document.Text(), EngineIni({"Bloom"}));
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
    EXPECT_EQ(ErrorOf([&] { LoadAtStart(window, platform, missing); }), "Cannot open file " + missing);
    HeadlessFileWindow expected;
    expected.exeDir = programDir;
    EXPECT_EQ(window.State(), expected.State());
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

TEST_F(StartUp, FindsTheProgramsFolderWhateverTheWorkingFolder) {
    // The working folder holds an Options.ini that must not be taken for the program's own.
    WriteBytes(root.Path() + "Options.ini", gameDir + "\r\n");
    const ChildResult child = RunInChildProcess([&] {
        if (chdir(root.Path().c_str()) != 0) return std::string("chdir failed");
        LoadAtStart(window, SystemPlatform());
        return window.exeDir + "\n" + window.choiceFolder;
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    const std::string binary = std::filesystem::canonical(FILES_TESTS_BINARY).string();
    EXPECT_EQ(child.output, binary.substr(0, binary.rfind('/') + 1) + "\ndesign folder");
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
    EXPECT_EQ(window.iniFileName, gameDir + "/UTEngine.ini");  // the doubled separator is kept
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
    const OptionsCase cases[] = {
        {"folder without the final separator", game + "\r\n", game + "/UTEngine.ini", game + "UTEngine.ini"},
        {"several lines", gameDir + "\r\n/elsewhere/\r\n", gameDir + "/UTEngine.ini", gameDir + "UTEngine.ini"},
        {"a lone LF and no final break", gameDir + "\nx", gameDir + "/UTEngine.ini", gameDir + "UTEngine.ini"},
    };
    for (const OptionsCase& c : cases) {
        HeadlessFileWindow fresh;
        WriteBytes(OptionsPath(), c.optionsBytes);
        LoadAtStart(fresh, platform);
        EXPECT_EQ(fresh.iniFileName, c.iniFileName) << c.what;
        EXPECT_EQ(fresh.statusText, c.statusText) << c.what;
        EXPECT_EQ(fresh.document.Text(), EngineIni()) << c.what;
    }
}

TEST_F(StartUp, AFolderThatNoLongerExistsStillOpensTheDialogThere) {
    WriteBytes(OptionsPath(), root.Path() + "gone/\r\n");
    LoadAtStart(window, platform);
    EXPECT_EQ(window.choiceFolder, root.Path() + "gone/");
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
    WriteBytes(iniPath, EngineIni());
    for (const auto& c : cases) {
        HeadlessFileWindow fresh;
        WriteBytes(OptionsPath(), c.bytes);
        EXPECT_EQ(ErrorOf([&] { LoadAtStart(fresh, platform); }), "no error") << c.what;
        EXPECT_EQ(fresh.choiceFolder, "design folder") << c.what;
        EXPECT_EQ(fresh.document.Count(), 0) << c.what;
        EXPECT_EQ(fresh.parseCount, 0) << c.what;
    }
}

TEST_F(StartUp, AnEmptyFirstLineNeverLooksAtTheRootFolder) {
    // Inside a child whose root folder is the temporary folder, a UTEngine.ini stands at the root.
    WriteBytes(root.Path() + "UTEngine.ini", EngineIni());
    WriteBytes(OptionsPath(), "\r\n");
    const ChildResult child = RunInChildProcess([&] {
        if (chroot(root.Path().c_str()) != 0 || chdir("/") != 0) return std::string("skip");
        platform.executablePath = "/program/prismvale";
        const std::string error = ErrorOf([&] { LoadAtStart(window, platform); });
        return error + "\n" + std::to_string(window.document.Count()) + " lines";
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    if (child.output == "skip") GTEST_SKIP() << "this process may not change its root folder";
    EXPECT_EQ(child.output, "no error\n0 lines");
}

TEST_F(StartUp, WorksInAFolderWithANonLatinName) {
    const std::string ivan = root.Path() + "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/";  // иван
    ASSERT_EQ(mkdir(ivan.c_str(), 0755), 0);
    WriteBytes(ivan + "UTEngine.ini", EngineIni());
    WriteBytes(OptionsPath(), ivan + "\r\n");
    LoadAtStart(window, platform);
    EXPECT_EQ(window.iniFileName, ivan + "/UTEngine.ini");
    EXPECT_EQ(window.statusText, ivan + "UTEngine.ini");
    EXPECT_EQ(window.document.Text(), EngineIni());
}

TEST_F(StartUp, AnUnreadableOptionsIniIsReportedAndNothingLoads) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(iniPath, EngineIni());
    chmod(OptionsPath().c_str(), 0);
    chmod(programDir.c_str(), 0777);  // a folder the user can write: Options.ini is the one beside the program
    OpenToEveryone();
    const ChildResult child = RunAsNobody([&] {
        const std::string error = ErrorOf([&] { LoadAtStart(window, platform); });
        return error + "\n" + window.State();
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    HeadlessFileWindow expected;
    expected.exeDir = programDir;
    EXPECT_EQ(child.output, "Cannot open file " + OptionsPath() + "\n" + expected.State());
}

TEST_F(StartUp, AnUnreadableUTEngineIniIsReportedWithThePathAsBuilt) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    WriteBytes(iniPath, EngineIni());
    chmod(iniPath.c_str(), 0);
    chmod(programDir.c_str(), 0777);  // a folder the user can write: Options.ini is the one beside the program
    OpenToEveryone();
    const ChildResult child = RunAsNobody([&] {
        const std::string error = ErrorOf([&] { LoadAtStart(window, platform); });
        return error + "\n" + window.State();
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    HeadlessFileWindow expected;
    expected.exeDir = programDir;
    expected.choiceFolder = gameDir;
    EXPECT_EQ(child.output, "Cannot open file " + gameDir + "/UTEngine.ini\n" + expected.State());
}

TEST_F(StartUp, AFifoOrADeviceIsSkippedLikeAMissingFile) {
    const struct {
        const char* what;
        std::string optionsPath;  // where the thing is made
        std::string (*make)(const std::string& path);
        std::string choiceFolder;  // the dialog's folder afterwards
    } cases[] = {
        {"UTEngine.ini is a FIFO", iniPath, MakeFifo, gameDir},
        {"UTEngine.ini is a link to /dev/zero", iniPath, [](const std::string& p) { return MakeLinkTo("/dev/zero", p); },
         gameDir},
        {"Options.ini is a FIFO", OptionsPath(), MakeFifo, "design folder"},
    };
    for (const auto& c : cases) {
        const ChildResult child = RunWithHangGuard(10, [&] {
            if (c.optionsPath != OptionsPath()) WriteBytes(OptionsPath(), gameDir + "\r\n");
            const std::string why = c.make(c.optionsPath);
            if (!why.empty()) return "not made: " + why;
            const std::string error = ErrorOf([&] { LoadAtStart(window, platform); });
            return error + "\n" + window.choiceFolder + "\n" + std::to_string(window.parseCount) + " parses";
        });
        ASSERT_TRUE(child.ran) << c.what << ": " << child.skipReason;
        EXPECT_EQ(child.output, "no error\n" + c.choiceFolder + "\n0 parses") << c.what;
        unlink(c.optionsPath.c_str());
        unlink(OptionsPath().c_str());
    }
}

}  // namespace
