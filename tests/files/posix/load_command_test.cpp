// The Load cases that lean on what only POSIX systems have: other users, a changed root folder, FIFOs, sockets
// and devices, folder names as the file system's bytes, and injected write faults.
#include <unistd.h>

#include "command_fixtures.h"
#include "file_facts.h"
#include "support/child_process.h"
#include "support/faulty_io.h"
#include "support/non_regular_files.h"

namespace {

TEST_F(Load, WorksWithANonLatinFolderNameThroughOptionsIni) {
    const std::string ivan = root.Path() + "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD/";  // иван
    ASSERT_EQ(mkdir(ivan.c_str(), 0755), 0);
    WriteBytes(ivan + "UTEngine.ini", EngineIni());
    window.choices = {ivan + "UTEngine.ini"};
    LoadCommand(window, platform);
    EXPECT_EQ(window.statusText, ivan + "UTEngine.ini");
    EXPECT_EQ(ReadBytes(OptionsPath()), ivan + "\r\n");  // the file system's bytes, unchanged

    HeadlessFileWindow nextStart;
    LoadAtStart(nextStart, platform);
    // The remembered folder's own trailing "/" meets the one the start adds, giving "//", which
    // POSIX paths read as one separator.
    EXPECT_EQ(nextStart.iniFileName, ivan + "/UTEngine.ini");
    EXPECT_EQ(nextStart.document.Text(), EngineIni());
}

// The one line of Options.ini cannot hold such a folder: the next start would open another one.
TEST_F(Load, AFolderWhoseNameHoldsALineBreakIsOpenedButNotRemembered) {
    // Each name holds a CR or an LF, at the start, the middle or the end. The Load opens the file
    // without error but leaves the previous folder in Options.ini untouched.
    for (const std::string name : {"line\nfeed", "carriage\rreturn", "both\r\n", "\nfirst"}) {
        const std::string folder = root.Path() + name + "/";
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        const std::string chosen = folder + "UTEngine.ini";
        WriteBytes(chosen, EngineIni());
        WriteBytes(OptionsPath(), gameDir + "\r\n");
        window.choices = {chosen};
        EXPECT_EQ(ErrorOf([&] { LoadCommand(window, platform); }), "no error");
        EXPECT_EQ(window.iniFileName, chosen);
        EXPECT_EQ(window.document.Text(), EngineIni());
        EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
        // Named on the command line, with no Options.ini yet: none is made.
        unlink(OptionsPath().c_str());
        HeadlessFileWindow started;
        // The third argument names the file as if from the command line. The empty program folder
        // afterwards shows that no Options.ini was created for it.
        EXPECT_EQ(ErrorOf([&] { LoadAtStart(started, platform, chosen); }), "no error");
        EXPECT_EQ(started.iniFileName, chosen);
        EXPECT_EQ(FolderEntries(programDir), std::vector<std::string>{});
    }
}

TEST_F(Load, AFileInTheRootFolderIsRememberedAsTheRootFolder) {
    WriteBytes(root.Path() + "UTEngine.ini", EngineIni());
    const ChildResult child = RunInChildProcess([&] {
        // chroot needs privilege. Without it the child reports "skip" instead of failing, and the
        // parent skips the test. chdir("/") puts the working folder inside the new root.
        if (chroot(root.Path().c_str()) != 0 || chdir("/") != 0) return std::string("skip");
        window.exeDir = "/program/";
        // The fixture's program paths lie outside the new root, so the program folder and file
        // places are set again to paths inside it.
        window.SetFilePlaces(BesideProgram("/program/"));  // as a start inside the new root decides
        window.choices = {"/UTEngine.ini"};
        const std::string error = ErrorOf([&] { LoadCommand(window, platform); });
        return error + "\n" + ReadBytes("/program/Options.ini");
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    if (child.output == "skip") GTEST_SKIP() << "this process may not change its root folder";
    // The folder of "/UTEngine.ini" is "/" itself, so Options.ini holds "/\r\n".
    EXPECT_EQ(child.output, "no error\n/\r\n");
}

TEST_F(Load, AnUnwritableProgramFolderStillLoadsTheFile) {
    OpenToEveryone();
    // As user nobody the program folder cannot be written, so creating Options.ini fails.
    const ChildResult child = RunAsNobody([&] {
        window.choices = {iniPath};
        const std::string error = ErrorOf([&] { LoadCommand(window, platform); });
        return error + "\n" + window.iniFileName + "\n" + std::to_string(window.parseCount);
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    // The error names Options.ini, yet iniFileName is the chosen file and parseCount is 1: the
    // file was loaded and parsed before the remembered folder was written.
    EXPECT_EQ(child.output, "Cannot create file " + OptionsPath() + "\n" + iniPath + "\n1");
    // The failed creation leaves no Options.ini behind.
    EXPECT_EQ(access(OptionsPath().c_str(), F_OK), -1);
}

TEST_F(Load, AnOptionsIniWriteThatStopsLeavesTheOldOneWhole) {
    WriteBytes(OptionsPath(), root.Path() + "before/\r\n");
    // The injected fault stops writes to every file, so writing Options.ini ends in "Stream write
    // error".
    FaultyIo io({{Fault::Kind::WriteStops, kAllFiles, 3}});
    window.choices = {iniPath};
    EXPECT_EQ(ErrorOf([&] { LoadCommand(window, platform, io); }), "Stream write error");
    EXPECT_EQ(window.iniFileName, iniPath);
    EXPECT_EQ(window.parseCount, 1);
    // The earlier Options.ini survives whole, and the folder holds no other entry, so the failed
    // write left no other file there.
    EXPECT_EQ(ReadBytes(OptionsPath()), root.Path() + "before/\r\n");
    EXPECT_EQ(FolderEntries(programDir), std::vector<std::string>{"Options.ini"});
}

TEST_F(Load, AnUnreadableOptionsIniStopsBeforeTheDialog) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    // Mode 0 keeps user nobody from reading Options.ini. The Load must fail there, before any
    // dialog: zero dialogs and an unchanged state are expected.
    chmod(OptionsPath().c_str(), 0);
    OpenToEveryone();
    const std::string before = window.State();
    const ChildResult child = RunAsNobody([&] {
        window.choices = {iniPath};
        const std::string error = ErrorOf([&] { LoadCommand(window, platform); });
        return error + "\n" + std::to_string(window.choiceStartFolders.size()) + " dialogs\n" + window.State();
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "Cannot open file " + OptionsPath() + "\n0 dialogs\n" + before);
}

TEST_F(Load, AnUnreadableChosenFileChangesNothing) {
    // The chosen file becomes unreadable. The window must stay as it was, and no Options.ini may
    // be written for its folder.
    chmod(iniPath.c_str(), 0);
    OpenToEveryone();
    const std::string before = window.State();
    const ChildResult child = RunAsNobody([&] {
        window.choices = {iniPath};
        const std::string error = ErrorOf([&] { LoadCommand(window, platform); });
        return error + "\n" + window.State();
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "Cannot open file " + iniPath + "\n" + before);
    EXPECT_EQ(access(OptionsPath().c_str(), F_OK), -1);
}

// Things that are no regular file; each maker gives an empty text when it made one at the path.
const struct {
    const char* what;
    std::string (*make)(const std::string& path);
} kNoRegularFiles[] = {
    {"a FIFO", MakeFifo},
    {"a socket", MakeSocket},
    {"a link to /dev/zero", [](const std::string& path) { return MakeLinkTo("/dev/zero", path); }},
};

TEST_F(Load, AFifoASocketOrADeviceIsRefusedAtOnceAndTheWindowStaysUsable) {
    WriteBytes(OptionsPath(), gameDir + "\r\n");
    for (const auto& c : kNoRegularFiles) {
        const std::string special = gameDir + "special.ini";
        // In a child that the hang guard ends, should the Load wait for good.
        const ChildResult child = RunWithHangGuard(10, [&] {
            // A maker that could not make the file returns its reason. That text becomes the
            // child's output and fails the expectation with the reason in view.
            const std::string why = c.make(special);
            if (!why.empty()) return "not made: " + why;
            window.SetChoiceFolder(gameDir);  // as the Load sets it from Options.ini
            const std::string before = window.State();
            // The first choice is the special file, which must be refused. The second is the
            // regular file, which the following Load takes.
            window.choices = {special, iniPath};
            const std::string refused = ErrorOf([&] { LoadCommand(window, platform); });
            const std::string kept = window.State() == before ? "window kept" : "window changed";
            const std::string options = ReadBytes(OptionsPath());
            // The next Load, of the regular file, works as ever.
            const std::string next = ErrorOf([&] { LoadCommand(window, platform); });
            // options already ends in "\r\n", so the next Load's result starts on its own line.
            return refused + "\n" + kept + "\n" + options + next + "\n" + window.iniFileName;
        });
        ASSERT_TRUE(child.ran) << c.what << ": " << child.skipReason;
        // The refusal adds ": not a regular file" to the open error, and Options.ini still holds
        // gameDir.
        EXPECT_EQ(child.output, "Cannot open file " + special + ": not a regular file\nwindow kept\n" + gameDir +
                                    "\r\nno error\n" + iniPath)
            << c.what;
        // Removing the special file lets the next maker create its own at the same path.
        unlink(special.c_str());
    }
}

TEST_F(Load, AnOptionsIniThatIsAFifoIsNeitherReadNorWritten) {
    // Opening a FIFO for reading would wait for a writer, hence the hang guard below.
    ASSERT_EQ(MakeFifo(OptionsPath()), "");
    const ChildResult child = RunWithHangGuard(10, [&] {
        window.choices = {iniPath};
        const std::string error = ErrorOf([&] { LoadCommand(window, platform); });
        return error + "\n" + window.iniFileName + "\n" + window.choiceStartFolders.front();
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    // The dialog starts in the default "design folder", so the FIFO was not read. The file still
    // loads, and replacing Options.ini is refused with "not a regular file".
    EXPECT_EQ(child.output, "Cannot create file " + OptionsPath() + ": not a regular file\n" + iniPath + "\ndesign folder");
    // Options.ini is still the FIFO, so nothing was written over it.
    EXPECT_TRUE(S_ISFIFO(StatOf(OptionsPath()).st_mode));
}

}  // namespace
