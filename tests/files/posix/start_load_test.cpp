// The start-up cases that lean on what only POSIX systems have: other users, a changed root folder, FIFOs and
// devices, folder names as the file system's bytes, the program found whatever the working folder.
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "command_fixtures.h"
#include "support/child_process.h"
#include "support/non_regular_files.h"

namespace {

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

// Starts as another user, who may not read one of the two files the start reads.
class StartUpAsNobody : public StartUp {
protected:
    // What the start reported and the window's state after it, with UNREADABLE readable by nobody and the
    // program's folder the other user's own, a portable copy of theirs (Options.ini is then the one beside the
    // program).
    ChildResult StartWithUnreadable(const std::string& unreadable) {
        WriteBytes(OptionsPath(), gameDir + "\r\n");
        WriteBytes(iniPath, EngineIni());
        chmod(unreadable.c_str(), 0);
        if (chown(programDir.c_str(), kNobody, kNobody) != 0)
            return {false, "only root can give the program's folder to another user", ""};
        OpenToEveryone();
        return RunAsNobody([&] {
            const std::string error = ErrorOf([&] { LoadAtStart(window, platform); });
            return error + "\n" + window.State();
        });
    }
};

TEST_F(StartUpAsNobody, AnUnreadableOptionsIniIsReportedAndNothingLoads) {
    const ChildResult child = StartWithUnreadable(OptionsPath());
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    HeadlessFileWindow expected;
    expected.exeDir = programDir;
    EXPECT_EQ(child.output, "Cannot open file " + OptionsPath() + "\n" + expected.State());
}

TEST_F(StartUpAsNobody, AnUnreadableUTEngineIniIsReportedWithThePathAsBuilt) {
    const ChildResult child = StartWithUnreadable(iniPath);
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
