// Where Options.ini and the backups go: beside the program where the user put it in a folder of theirs that can be
// written, else in the user's own XDG folders; and the file commands using that one decision, with real folders.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "file_facts.h"
#include "files/posix/system_program_folders.h"
#include "files/program_files.h"
#include "support/child_process.h"
#include "support/command_fixture.h"
#include "support/temp_folder.h"

namespace {

// Environment variables for one child: each given value is set, each nullptr unset.
std::string WithEnvironment(const std::vector<std::pair<const char*, const char*>>& variables,
                            const std::function<std::string()>& body) {
    for (const auto& [name, value] : variables) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    return body();
}

std::string Places(const ProgramFilePlaces& places) {
    const bool ownerOnly = places.backupAccess == FolderAccess::OwnerOnly;
    return places.optionsFile + " | " + places.backupFolder + (ownerOnly ? " (owner only)" : "");
}

// A system prefix's folder for programs, which the package manager or an install fills, against every other folder:
// a copy the user put in a folder of theirs, the system's other folders, and near misses.
TEST(IsSystemProgramFolder, TheSystemPrefixesFoldersForProgramsAndTheBuildsOwn) {
    const struct {
        const char* folder;
        const char* installFolder;
        bool system;
    } cases[] = {
        {"/usr/bin/", "/usr/local/bin/", true},
        {"/usr/local/bin/", "/usr/bin/", true},
        {"/bin/", "/usr/bin/", true},
        {"/sbin/", "/usr/bin/", true},
        {"/usr/sbin/", "/usr/bin/", true},
        {"/usr/local/sbin/", "/usr/bin/", true},
        {"/usr/games/", "/usr/bin/", true},
        {"/usr/local/games/", "/usr/bin/", true},
        {"/opt/prismvale/bin/", "/opt/prismvale/bin/", true},  // where this build installs it
        {"/opt/prismvale/bin/", "/usr/local/bin/", false},
        {"/home/player/Prismvale/bin/", "/usr/local/bin/", false},
        {"/root/Prismvale/", "/usr/local/bin/", false},
        {"/usr/bin/prismvale/", "/usr/local/bin/", false},
        {"/usr/local/", "/usr/local/bin/", false},
        {"/tmp/", "/usr/local/bin/", false},
        {"/", "/usr/local/bin/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.installFolder);
        EXPECT_EQ(IsSystemProgramFolder(c.folder, c.installFolder), c.system);
    }
}

// A folder is the user's when the user owns it, root included, and it is no system prefix's: root owns /usr/bin
// too, and a program installed there keeps its files in root's own folders.
TEST(SystemPlatform, AProgramFolderIsPlacedByTheUserWhoOwnsItUnlessItIsASystemPrefixs) {
    TempFolder mine;
    const SystemPlatform platform;
    EXPECT_TRUE(platform.IsPlacedByUser(mine.Path()));
    EXPECT_FALSE(platform.IsPlacedByUser(mine.Path() + "missing/"));
    for (const char* system : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        SCOPED_TRACE(system);
        EXPECT_FALSE(platform.IsPlacedByUser(system));
    }
    if (geteuid() != 0) return;
    const std::string others = mine.Path() + "others/";
    mkdir(others.c_str(), 0777);
    chown(others.c_str(), kNobody, kNobody);
    chmod(others.c_str(), 0777);
    EXPECT_FALSE(platform.IsPlacedByUser(others));
}

// The installed program of a system prefix, as whoever runs it (root among them, who may write there): its files
// go into the user's own folders, and nothing, not even the trial's file, into the system's folder.
TEST(PlaceProgramFiles, ASystemInstallKeepsThemInTheUsersFoldersAsRootToo) {
    const ChildResult child = RunInChildProcess([] {
        return WithEnvironment({{"XDG_CONFIG_HOME", "/home/player/settings"}, {"XDG_DATA_HOME", "/home/player/data"}},
                               [] { return Places(PlaceProgramFiles(SystemPlatform(), "/usr/bin/")); });
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(child.output,
              "/home/player/settings/prismvale/Options.ini | /home/player/data/prismvale/Backup/ (owner only)");
}

TEST(PlaceProgramFiles, AWritableProgramFolderKeepsThemBesideTheProgramAndTheTrialLeavesNothing) {
    TempFolder program;
    EXPECT_EQ(Places(PlaceProgramFiles(SystemPlatform(), program.Path())),
              program.Path() + "Options.ini | " + program.Path() + "Backup/");
    EXPECT_TRUE(FolderEntries(program.Path()).empty());
}

// A folder of root's that another user may read but not write, and one nobody may write at all.
TEST(PlaceProgramFiles, AFolderTheUserCannotWriteSendsThemToTheUsersXdgFolders) {
    TempFolder root;
    chmod(root.Path().c_str(), 0755);
    const std::string rootsFolder = root.Path() + "system/";
    const std::string lockedFolder = root.Path() + "locked/";
    mkdir(rootsFolder.c_str(), 0755);
    mkdir(lockedFolder.c_str(), 0555);
    for (const std::string& program : {rootsFolder, lockedFolder}) {
        SCOPED_TRACE(program);
        const ChildResult child = RunAsNobody([&] {
            return WithEnvironment({{"XDG_CONFIG_HOME", "/home/player/settings"}, {"XDG_DATA_HOME", "/home/player/data"}},
                                   [&] { return Places(PlaceProgramFiles(SystemPlatform(), program)); });
        });
        if (!child.ran) GTEST_SKIP() << child.skipReason;
        EXPECT_EQ(child.output,
                  "/home/player/settings/prismvale/Options.ini | /home/player/data/prismvale/Backup/ (owner only)");
        EXPECT_TRUE(FolderEntries(program).empty());
    }
}

// The XDG folders and their defaults under the home folder, as the variables are set, empty, relative or unset.
TEST(SystemPlatform, TheUsersProgramFoldersFollowTheXdgVariablesAndTheirDefaults) {
    const struct {
        const char* configHome;
        const char* dataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/cfg", "/dat", "/home/p", "/cfg/prismvale/ | /dat/prismvale/"},
        {"/cfg/", "/dat/", "/home/p", "/cfg/prismvale/ | /dat/prismvale/"},
        {nullptr, nullptr, "/home/p", "/home/p/.config/prismvale/ | /home/p/.local/share/prismvale/"},
        {"", "", "/home/p", "/home/p/.config/prismvale/ | /home/p/.local/share/prismvale/"},
        {"relative", "also/relative", "/home/p", "/home/p/.config/prismvale/ | /home/p/.local/share/prismvale/"},
        {"/cfg", nullptr, "/home/p/", "/cfg/prismvale/ | /home/p//.local/share/prismvale/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const ChildResult child = RunInChildProcess([&] {
            return WithEnvironment({{"XDG_CONFIG_HOME", c.configHome}, {"XDG_DATA_HOME", c.dataHome}, {"HOME", c.home}},
                                   [] {
                                       const UserFolders folders = SystemPlatform().ProgramUserFolders();
                                       return folders.settings + " | " + folders.data;
                                   });
        });
        ASSERT_TRUE(child.ran) << child.skipReason;
        EXPECT_EQ(child.output, c.expected);
    }
}

TEST(SystemPlatform, WithoutAHomeVariableTheUserDatabaseNamesTheHomeFolder) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string home = user->pw_dir;
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        const ChildResult child = RunInChildProcess([&] {
            return WithEnvironment({{"XDG_CONFIG_HOME", nullptr}, {"XDG_DATA_HOME", nullptr}, {"HOME", value}}, [] {
                return SystemPlatform().ProgramUserFolders().settings;
            });
        });
        ASSERT_TRUE(child.ran) << child.skipReason;
        EXPECT_EQ(child.output, home + "/.config/prismvale/");
    }
}

TEST(CreateFolderWithParents, MakesEveryMissingFolderAndLeavesExistingOnesAlone) {
    TempFolder root;
    const SystemPlatform platform;
    const std::string deep = root.Path() + "a/b/c/";
    EXPECT_EQ(CreateFolderWithParents(platform, deep, FolderAccess::Usual),
              (std::vector<std::string>{root.Path() + "a", root.Path() + "a/b", root.Path() + "a/b/c"}));
    EXPECT_TRUE(platform.DirectoryExists(deep));
    WriteBytes(deep + "kept", "x");
    EXPECT_EQ(CreateFolderWithParents(platform, root.Path() + "a/b", FolderAccess::OwnerOnly),
              std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(deep + "kept"), "x");
    EXPECT_EQ(FolderEntries(root.Path() + "a/b/"), std::vector<std::string>{"c"});
}

TEST(CreateFolderWithParents, GivesTheAccessAskedForToTheFolderAndTheUsualToThoseAbove) {
    TempFolder root;
    const ChildResult child = RunInChildProcess([&] {
        umask(022);
        CreateFolderWithParents(SystemPlatform(), root.Path() + "data/prismvale/Backup/", FolderAccess::OwnerOnly);
        return std::string();
    });
    ASSERT_TRUE(child.ran) << child.skipReason;
    EXPECT_EQ(AccessBits(root.Path() + "data"), "755");
    EXPECT_EQ(AccessBits(root.Path() + "data/prismvale"), "755");
    EXPECT_EQ(AccessBits(root.Path() + "data/prismvale/Backup"), "700");
}

// The whole round for a user of a program installed by root: nothing goes beside the program, the user's
// folders are made when first needed, and the next start finds the remembered folder there.
class PerUserFiles : public FileCommandsTest {
protected:
    PerUserFiles() : home(root.Path() + "home/") {
        mkdir(home.c_str(), 0755);
        chown(home.c_str(), kNobody, kNobody);
        WriteBytes(iniPath, EngineIni());
        chmod(gameDir.c_str(), 0777);
        chmod(iniPath.c_str(), 0666);
        OpenToEveryone();
    }
    // Runs body as another user than the program folder's owner, with only HOME set.
    ChildResult AsUser(const std::function<std::string()>& body) {
        return RunAsNobody([&] {
            return WithEnvironment({{"HOME", home.c_str()}, {"XDG_CONFIG_HOME", nullptr}, {"XDG_DATA_HOME", nullptr}},
                                   body);
        });
    }
    std::string home;
};

TEST_F(PerUserFiles, LoadRemembersAndSaveBacksUpInTheUsersFoldersAndTheNextStartReadsThem) {
    const ChildResult child = AsUser([&] {
        LoadAtStart(window, platform);
        window.choices = {iniPath};
        std::string report = ErrorOf([&] { LoadCommand(window, platform); });
        report += "\n" + ErrorOf([&] { SaveCommand(window, platform); });
        HeadlessFileWindow nextStart;
        report += "\n" + ErrorOf([&] { LoadAtStart(nextStart, platform); });
        return report + "\n" + nextStart.iniFileName;
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error\nno error\nno error\n" + gameDir + "/UTEngine.ini");
    EXPECT_EQ(ReadBytes(home + ".config/prismvale/Options.ini"), gameDir + "\r\n");
    EXPECT_EQ(FolderEntries(home + ".local/share/prismvale/Backup/"),
              std::vector<std::string>{"UTEngine.ini.-14.03.2011 0,5-.ini"});
    // Backups of the user's files, which may be private, are the user's alone.
    EXPECT_EQ(AccessBits(home + ".local/share/prismvale/Backup"), "700");
    EXPECT_EQ(FolderEntries(programDir), std::vector<std::string>{});
}

// The file turned into one that is no text after it was loaded: the first Save fails, and none of the user's
// folders that its backup would have needed stays behind.
TEST_F(PerUserFiles, AFileThatIsNoTextLeavesNoneOfTheFoldersForItsBackup) {
    const ChildResult child = AsUser([&] {
        LoadAtStart(window, platform);
        window.choices = {iniPath};
        std::string report = ErrorOf([&] { LoadCommand(window, platform); });
        WriteBytes(iniPath, std::string("[\0E\0n\0g\0]\0\r\0\n\0", 14));
        return report + "\n" + ErrorOf([&] { SaveCommand(window, platform); });
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error\nCannot open file " + iniPath + ": not a text file");
    EXPECT_EQ(FolderEntries(home), std::vector<std::string>{".config"});
}

// A portable copy the user put in a folder of theirs.
TEST_F(PerUserFiles, AProgramFolderOfTheUsersKeepsThemBesideTheProgram) {
    chown(programDir.c_str(), kNobody, kNobody);
    const ChildResult child = AsUser([&] {
        LoadAtStart(window, platform);
        window.choices = {iniPath};
        std::string report = ErrorOf([&] { LoadCommand(window, platform); });
        return report + "\n" + ErrorOf([&] { SaveCommand(window, platform); });
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error\nno error");
    EXPECT_EQ(FolderEntries(programDir), (std::vector<std::string>{"Backup", "Options.ini"}));
    EXPECT_EQ(FolderEntries(home), std::vector<std::string>{});
    // Beside a portable program it is made as any folder is.
    EXPECT_EQ(StatOf(programDir + "Backup").st_mode & 07777, 0777u & ~UserMask());
}

// A folder of another user's that this user may write is still not this user's: each user keeps their own.
TEST_F(PerUserFiles, AProgramFolderOfAnothersThatTheUserMayWriteSendsThemToTheUsersFolders) {
    chmod(programDir.c_str(), 0777);
    const ChildResult child = AsUser([&] {
        LoadAtStart(window, platform);
        window.choices = {iniPath};
        std::string report = ErrorOf([&] { LoadCommand(window, platform); });
        return report + "\n" + ErrorOf([&] { SaveCommand(window, platform); });
    });
    if (!child.ran) GTEST_SKIP() << child.skipReason;
    EXPECT_EQ(child.output, "no error\nno error");
    EXPECT_EQ(FolderEntries(programDir), std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(home + ".config/prismvale/Options.ini"), gameDir + "\r\n");
    EXPECT_EQ(FolderEntries(home + ".local/share/prismvale/Backup/").size(), 1u);
}

}  // namespace
