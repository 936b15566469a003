// Paths of 260 characters or more on Windows: the long form that the wide calls take, and Load and Save of a
// file at a 300-character path. (Wine takes long paths in either form; Windows only in the long one.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/absolute_path.h"
#include "files/windows/full_path.h"
#include "support/command_fixture.h"
#include "windows_files.h"

namespace {

const std::wstring kLongName(250, L'n');

// The names in a folder, through the long form (the C++ library's folder listing takes only short paths).
std::vector<std::string> LongFolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(SystemPathOf(folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8Of(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a folder (its path ending with a separator) and everything in it through the long form. The C++
// library's removal stops at the first path of 260 characters or more, and the temporary folder would keep the
// whole test folder, run after run.
void RemoveLongTree(const std::string& folder) {
    for (const std::string& name : LongFolderEntries(folder)) {
        const std::string path = folder + name;
        if (GetFileAttributesW(SystemPathOf(path).c_str()) & FILE_ATTRIBUTE_DIRECTORY) {
            RemoveLongTree(path + "\\");
        } else {
            DeleteFileW(SystemPathOf(path).c_str());
        }
    }
    RemoveDirectoryW(SystemPathOf(folder.substr(0, folder.size() - 1)).c_str());
}

// Removes the long folders a test makes below the fixture's folder when the test ends, so that the fixture can
// remove the rest.
struct LongTreeRemoval {
    std::string folder;
    ~LongTreeRemoval() { RemoveLongTree(folder); }
};

TEST(LongPath, TheLongFormIsMadeFromTheFullPathOnlyWhereItIsNeeded) {
    const struct {
        std::wstring full;
        std::wstring form;
    } cases[] = {
        {L"C:\\Games\\UTEngine.ini", L"C:\\Games\\UTEngine.ini"},
        {L"C:\\" + kLongName, L"\\\\?\\C:\\" + kLongName},
        {L"\\\\server\\share\\" + kLongName, L"\\\\?\\UNC\\server\\share\\" + kLongName},
        {L"\\\\?\\C:\\" + kLongName, L"\\\\?\\C:\\" + kLongName},
        {L"\\\\.\\pipe\\" + kLongName, L"\\\\.\\pipe\\" + kLongName},
        {std::wstring(L"C:\\") + std::wstring(244, L'a'), L"C:\\" + std::wstring(244, L'a')},    // 247: short
        {std::wstring(L"C:\\") + std::wstring(245, L'a'), L"\\\\?\\C:\\" + std::wstring(245, L'a')},  // 248: a folder's limit
    };
    for (const auto& c : cases) EXPECT_EQ(LongFormOf(c.full), c.form) << Utf8Of(c.full);
}

// The prefix turns the system's own clean-up off, so the path is made full first: the doubled separator of the
// start-up path and '/' folded, "." and ".." resolved.
TEST(LongPath, ALongPathIsMadeFullBeforeItTakesThePrefix) {
    const std::string name = Utf8Of(kLongName);
    EXPECT_EQ(SystemPathOf("C:\\Games\\\\x/./../" + name + "/UTEngine.ini"),
              L"\\\\?\\C:\\Games\\" + kLongName + L"\\UTEngine.ini");
    EXPECT_EQ(SystemPathOf("C:\\Games\\\\UTEngine.ini"), L"C:\\Games\\\\UTEngine.ini") << "a short path stays as given";
}

TEST(LongPath, ARelativePathIsMadeAbsoluteAgainstTheCurrentFolder) {
    const std::string here = Utf8Of(FullPathOf(L"."));
    EXPECT_EQ(AbsolutePath("game\\UTEngine.ini"), here + "\\game\\UTEngine.ini");
    EXPECT_EQ(AbsolutePath("game/UTEngine.ini"), here + "\\game\\UTEngine.ini");
    EXPECT_EQ(AbsolutePath("C:\\Games\\UTEngine.ini"), "C:\\Games\\UTEngine.ini");
}

class LongPathCommands : public FileCommandsTest {};

// Load and Save of a file 300 characters deep: read, remembered, backed up and replaced.
TEST_F(LongPathCommands, LoadAndSaveAFileAtA300CharacterPath) {
    std::string folder = root.Path();
    const LongTreeRemoval removal{folder + std::string(150, 'a') + "\\"};
    for (const char part : {'a', 'b'}) {
        folder += std::string(150, part) + "\\";
        ASSERT_TRUE(platform.CreateDirectory(folder, FolderAccess::Usual)) << folder;
    }
    const std::string file = folder + "UTEngine.ini";
    ASSERT_GE(file.size(), 300u);
    WriteBytes(file, "[Window.Layout]\r\nDetailMode=1\r\n");
    LoadAtStart(window, platform);  // nothing remembered yet: an empty window
    window.choices = {file};
    LoadCommand(window, platform);
    EXPECT_EQ(window.iniFileName, file);
    EXPECT_EQ(ReadBytes(OptionsPath()), folder + "\r\n");
    window.document.SetValues("DetailMode", "2");
    SaveCommand(window, platform);
    EXPECT_EQ(ReadBytes(file), "[Window.Layout]\r\nDetailMode=2\r\n");
    EXPECT_EQ(LongFolderEntries(folder), std::vector<std::string>{"UTEngine.ini"});
    EXPECT_EQ(FolderEntries(BackupDir()).size(), 1u);
}

}  // namespace
