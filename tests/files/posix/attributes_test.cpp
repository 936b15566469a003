// A replacement takes over the replaced file's extended attributes and POSIX access control list, and no
// others; a copy takes the access control list of the file it copies, or none. Where the temporary folder's
// file system keeps neither, a folder in the build tree is tried; the test says why when no folder can hold
// them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "file_facts.h"
#include "files/safe_write.h"
#include "support/faulty_io.h"
#include "support/temp_folder.h"

namespace {

using Attributes = std::map<std::string, std::string>;

// Every extended attribute of the file, name by name, the access control list (system.posix_acl_access)
// included.
Attributes AttributesOf(const std::string& path) {
    Attributes attributes;
    std::string names(65536, '\0');
    const ssize_t length = listxattr(path.c_str(), names.data(), names.size());
    names.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1) {
        const std::string name = names.c_str() + at;
        std::string value(65536, '\0');
        const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] = size < 0 ? "(unreadable)" : value.substr(0, static_cast<std::size_t>(size));
    }
    return attributes;
}

// The folders the fixtures try, in turn: the temporary folder's, then one in the build tree.
std::vector<std::string> ParentsToTry() {
    return {std::string(), std::filesystem::path(FILES_TESTS_BINARY).parent_path().string()};
}

constexpr char kAccessList[] = "system.posix_acl_access";

// Gives the file a user attribute and an access control list of two more entries; why not, when it cannot.
std::string GiveAttributes(const std::string& path) {
    const std::string note = "kept by Save";
    if (setxattr(path.c_str(), "user.prismvale.note", note.data(), note.size(), 0) != 0)
        return "its file system keeps no user attributes";
    const std::string command = "setfacl -m u:12345:r--,g:23456:rw- '" + path + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return "setfacl failed (package acl missing, or no ACL support)";
    return "";
}

// A file with a user attribute and an access control list, in the first folder whose file system keeps both:
// the temporary folder, else one in the build tree. The test is skipped, saying why, where none does.
class FileWithAttributes : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        for (const std::string& parent : ParentsToTry()) {
            folder.emplace(parent);
            path = folder->Path() + "UTEngine.ini";
            WriteBytes(path, "[Visual]\r\nBloom=True\r\n");
            const std::string why = GiveAttributes(path);
            if (why.empty()) return;
            whyNot += folder->Path() + ": " + why + "; ";
        }
        GTEST_SKIP() << "no folder here keeps extended attributes and access control lists: " << whyNot;
    }

    std::optional<TempFolder> folder;
    std::string path;
};

TEST_F(FileWithAttributes, AReplacementKeepsTheExtendedAttributesAndTheAccessControlList) {
    const Attributes before = AttributesOf(path);
    ASSERT_EQ(before.count("user.prismvale.note"), 1u);
    ASSERT_EQ(before.count("system.posix_acl_access"), 1u);
    const struct stat old = StatOf(path);
    WriteFileSafely(path, "[Visual]\r\nBloom=FALSE\r\n");
    EXPECT_EQ(ReadBytes(path), "[Visual]\r\nBloom=FALSE\r\n");
    EXPECT_NE(StatOf(path).st_ino, old.st_ino) << "the file was to be replaced, not written in place";
    EXPECT_EQ(StatOf(path).st_mode, old.st_mode);
    EXPECT_EQ(AttributesOf(path), before);
}

// A copy, such as a backup, takes the access control list of the file it copies, and with it the access
// bits that the list sets; the file's other attributes are not its access and stay behind.
TEST_F(FileWithAttributes, ACopyTakesTheAccessControlListOfTheFileItCopies) {
    const std::string copy = folder->Path() + "copy.ini";
    ASSERT_TRUE(WriteNewFile(copy, "[Visual]\r\nBloom=True\r\n", path));
    const Attributes copied = AttributesOf(copy);
    ASSERT_EQ(copied.count("system.posix_acl_access"), 1u);
    EXPECT_EQ(copied.at("system.posix_acl_access"), AttributesOf(path).at("system.posix_acl_access"));
    EXPECT_EQ(copied.count("user.prismvale.note"), 0u);
    EXPECT_EQ(StatOf(copy).st_mode, StatOf(path).st_mode);
}

// A file of mode 0640 with no access control list, whatever its folder's default list would give it.
void MakeFileWithoutList(const std::string& path) {
    WriteBytes(path, "[Visual]\r\nBloom=True\r\n");
    ASSERT_TRUE(removexattr(path.c_str(), kAccessList) == 0 || errno == ENODATA) << path;
    ASSERT_EQ(chmod(path.c_str(), 0640), 0) << path;
}

// A folder whose default access control list lets user nobody read and write every file made in it, holding
// files that have no list of their own: a file made new there inherits the list and so opens to nobody.
class FolderWithDefaultList : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        for (const std::string& parent : ParentsToTry()) {
            folder.emplace(parent);
            const std::string command = "setfacl -d -m u:nobody:rwx '" + folder->Path() + "' 2>/dev/null";
            const std::string probe = folder->Path() + "probe";
            if (std::system(command.c_str()) == 0) {
                WriteBytes(probe, "");
                if (AttributesOf(probe).count(kAccessList) == 1) return;
            }
            whyNot += folder->Path() + ": no default access control list inherited; ";
        }
        GTEST_SKIP() << "no folder here passes a default access control list on: " << whyNot;
    }

    std::optional<TempFolder> folder;
};

using Kind = Fault::Kind;

// The file is written over by each route Save can take to it, and keeps exactly its own access: its mode and no
// access control list, nor any other attribute it did not have.
TEST_F(FolderWithDefaultList, AWrittenFileKeepsItsOwnAccessOnEveryRoute) {
    const struct {
        const char* what;
        std::vector<Fault> faults;
        bool hardLinked;
    } routes[] = {
        {"replaced", {}, false},
        {"written in place after a failed rename", {{Kind::RenameFails, kAllFiles}}, false},
        {"hard-linked, written in place", {}, true},
    };
    int index = 0;
    for (const auto& route : routes) {
        const std::string path = folder->Path() + "UTEngine" + std::to_string(++index) + ".ini";
        MakeFileWithoutList(path);
        if (route.hardLinked) {
            ASSERT_EQ(link(path.c_str(), (path + ".second").c_str()), 0);
        }
        const Attributes before = AttributesOf(path);
        ASSERT_EQ(before.count(kAccessList), 0u) << route.what;
        FaultyIo io(route.faults);
        WriteFileSafely(path, "[Visual]\r\nBloom=FALSE\r\n", io);
        EXPECT_EQ(ReadBytes(path), "[Visual]\r\nBloom=FALSE\r\n") << route.what;
        EXPECT_EQ(AttributesOf(path), before) << route.what;
        EXPECT_EQ(AccessBits(path), "640") << route.what;
    }
}

// A copy (a backup) takes the access of the file it copies, made either way: renamed into place, or made where
// it stands when the rename fails. The file has no list, so neither has the copy.
TEST_F(FolderWithDefaultList, ACopyOfAFileWithoutAListHasNone) {
    const std::string source = folder->Path() + "UTEngine.ini";
    MakeFileWithoutList(source);
    const struct {
        const char* what;
        std::vector<Fault> faults;
    } routes[] = {
        {"renamed into place", {}},
        {"made where it stands after a failed rename", {{Kind::RenameFails, kAllFiles}}},
    };
    int index = 0;
    for (const auto& route : routes) {
        const std::string copy = folder->Path() + "copy" + std::to_string(++index) + ".ini";
        FaultyIo io(route.faults);
        ASSERT_TRUE(WriteNewFile(copy, "[Visual]\r\nBloom=True\r\n", source, io)) << route.what;
        EXPECT_EQ(AttributesOf(copy).count(kAccessList), 0u) << route.what;
        EXPECT_EQ(AccessBits(copy), "640") << route.what;
    }
}

}  // namespace
