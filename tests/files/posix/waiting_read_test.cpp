// A regular file whose read would wait for good is refused like one that cannot be opened, at Load, at Save
// and at start. Such a file is one the kernel feeds: the trace pipe of a tracing instance that nothing
// traces into. The kernel's trace file system is mounted for the test in a mount namespace of its own, which
// only root may make.
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#include "support/command_fixture.h"

namespace {

class WaitingRead : public FileCommandsTest {
protected:
    // Runs body with the path of a file whose read waits, in a child that the hang guard ends should a read
    // wait after all. Body's text comes back, or "skip: " and why no such file could be made.
    ChildResult WithWaitingFile(const std::function<std::string(const std::string& waiting)>& body) {
        mkdir(tracing.c_str(), 0755);
        return RunWithFileSystem(tracing, "tracefs", "", 10, [&] {
            // An instance of its own: its buffer stays empty, and no one else's trace is read.
            const std::string instance = tracing + "instances/prismvale-" + std::to_string(getpid());
            if (mkdir(instance.c_str(), 0755) != 0) return std::string("skip: no tracing instance can be made");
            const std::string result = body(instance + "/trace_pipe");
            rmdir(instance.c_str());
            return result;
        });
    }
    // Puts a link to the waiting file in place of the engine ini.
    void LinkIniTo(const std::string& waiting) const {
        unlink(iniPath.c_str());
        symlink(waiting.c_str(), iniPath.c_str());
    }

    std::string tracing = root.Path() + "tracing/";
};

TEST_F(WaitingRead, LoadSaveAndStartReportAFileThatCannotBeOpened) {
    WriteBytes(iniPath, EngineIni());
    LoadAtStart(window, platform);
    window.choices = {iniPath};
    LoadCommand(window, platform);  // the document Save writes, and Options.ini naming gameDir
    const ChildResult child = WithWaitingFile([&](const std::string& waiting) {
        struct stat info {};
        if (stat(waiting.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::string("skip: no trace pipe");
        LinkIniTo(waiting);
        const std::string save = ErrorOf([&] { SaveCommand(window, platform); });
        const std::string backups = access(BackupDir().c_str(), F_OK) == 0 ? "a Backup folder" : "no Backup folder";
        window.SetChoiceFolder(gameDir);  // as the Load sets it from Options.ini
        const std::string before = window.State();
        window.choices = {iniPath};
        const std::string load = ErrorOf([&] { LoadCommand(window, platform); });
        const std::string kept = window.State() == before ? "window kept" : "window changed";
        HeadlessFileWindow nextStart;
        const std::string start = ErrorOf([&] { LoadAtStart(nextStart, platform); });
        return save + "\n" + backups + "\n" + load + "\n" + kept + "\n" + start + "\n" + nextStart.iniFileName;
    });
    // A child that ended without a report waited for good, which is the fault; any other reason is the
    // machine's (not root, no trace file system).
    const bool hung = !child.ran && child.skipReason.rfind("the child process ended without a report", 0) == 0;
    if (!child.ran && !hung) GTEST_SKIP() << child.skipReason;
    ASSERT_TRUE(child.ran) << child.skipReason;
    if (child.output.rfind("skip: ", 0) == 0) GTEST_SKIP() << child.output;
    EXPECT_EQ(child.output, "Cannot open file " + iniPath + "\nno Backup folder\nCannot open file " + iniPath +
                                "\nwindow kept\nCannot open file " + gameDir + "/UTEngine.ini\n");
    EXPECT_EQ(ReadBytes(OptionsPath()), gameDir + "\r\n");
}

}  // namespace
