// The one reader and the safe writer over the Windows layer: disk files only, the read-only attribute, the
// attributes and links a file keeps, and paths in any script.
#include <gtest/gtest.h>

#include "files/line_files.h"
#include "files/read_file.h"
#include "files/safe_write.h"
#include "support/error_of.h"
#include "support/lines_of.h"
#include "support/split_cases.h"
#include "support/temp_folder.h"
#include "windows_files.h"

namespace {

// The old and new contents differ, so every check can tell whether a write reached the file.
const std::string kOld = "[Visual]\r\nBloom=True\r\n";
const std::string kNew = "[Visual]\r\nBloom=FALSE\r\nDetailMode=2\r\n";

// The bytes a read gives, or the message it raises.
std::string ReadResult(const std::string& path) {
    // This turns a read into one comparable string: on success the bytes after "bytes: ",
    // otherwise the raised message.
    std::string bytes;
    const std::string error = ErrorOf([&] { bytes = ReadFileBytes(path, NulByte::IsNotText).View(); });
    return error == "no error" ? "bytes: " + bytes : error;
}

// A named pipe of this process, with no writer: reading it as a file would wait for ever.
class PipeServer {
public:
    // This creates a byte-mode pipe with up to four instances and no client connected.
    explicit PipeServer(const std::string& name)
        : handle_(CreateNamedPipeW(WideOf(name).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 4, 0, 0, 0, nullptr)) {}
    ~PipeServer() { CloseHandle(handle_); }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(WindowsFiles, DevicesAndPipesAreNeitherReadNorWritten) {
    // The process id keeps the pipe name apart from any other test run at the same time.
    const std::string pipe = "\\\\.\\pipe\\prismvale-test-" + std::to_string(GetCurrentProcessId());
    const PipeServer server(pipe);
    ASSERT_TRUE(server.IsOpen());
    // Device names, the device namespace and the pipe are each refused by both the reader and the
    // writer with "not a regular file", before any read could block.
    for (const std::string& path : {std::string("NUL"), std::string("CON"), std::string("\\\\.\\NUL"), pipe}) {
        EXPECT_EQ(ReadResult(path), "Cannot open file " + path + ": not a regular file") << path;
        EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew); }), "Cannot create file " + path + ": not a regular file")
            << path;
    }
}

class WindowsWrite : public ::testing::Test {
protected:
    // Each test starts with a fresh file holding kOld in its own temporary folder.
    void SetUp() override {
        path = folder.Path() + "UTEngine.ini";
        WriteBytes(path, kOld);
    }

    TempFolder folder;
    std::string path;
};

// The write fails without changing the file or its attribute, and it leaves no other file in the
// folder.
TEST_F(WindowsWrite, AReadOnlyFileIsRefusedAndNothingIsTouched) {
    ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(ErrorOf([&] { WriteFileSafely(path, kNew); }), "Cannot create file " + path);
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(AttributesOf(path) & FILE_ATTRIBUTE_READONLY, DWORD(FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"});
    // The attribute is cleared so the temporary folder can be removed.
    SetAttributes(path, FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsWrite, TheNewFileKeepsTheOldOnesAttributes) {
    // Each attribute is set alone and the file rewritten. The new file must still carry that
    // attribute, with no leftover file beside it.
    for (DWORD kept : {DWORD(FILE_ATTRIBUTE_HIDDEN), DWORD(FILE_ATTRIBUTE_ARCHIVE), DWORD(FILE_ATTRIBUTE_SYSTEM)}) {
        ASSERT_TRUE(SetAttributes(path, kept));
        WriteFileSafely(path, kNew);
        EXPECT_EQ(ReadBytes(path), kNew) << kept;
        EXPECT_EQ(AttributesOf(path) & kept, kept) << kept;
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"UTEngine.ini"}) << kept;
        // This restores the old contents for the next attribute.
        WriteBytes(path, kOld);
    }
}

// Both names must see the new bytes. That holds only if the write changes the linked file itself;
// putting a new file under one name would leave the other name on the old bytes.
TEST_F(WindowsWrite, AFileWithAnotherNameIsWrittenInPlaceSoBothNamesSeeIt) {
    const std::string other = folder.Path() + "second name.ini";
    ASSERT_TRUE(CreateHardLinkW(WideOf(other).c_str(), WideOf(path).c_str(), nullptr));
    WriteFileSafely(path, kNew);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(ReadBytes(other), kNew);
}

// Unlike devices and pipes, a folder or a missing parent gives the message with the caller's path
// and no reason appended.
TEST_F(WindowsWrite, FoldersAndMissingFoldersAreRefusedWithTheCallersPath) {
    const std::string subfolder = folder.Path() + "a folder";
    ASSERT_TRUE(MakeFolder(subfolder));
    const std::string missing = folder.Path() + "no such folder\\UTEngine.ini";
    EXPECT_EQ(ReadResult(subfolder), "Cannot open file " + subfolder);
    EXPECT_EQ(ReadResult(missing), "Cannot open file " + missing);
    EXPECT_EQ(ErrorOf([&] { WriteFileSafely(subfolder, kNew); }), "Cannot create file " + subfolder);
    EXPECT_EQ(ErrorOf([&] { WriteFileSafely(missing, kNew); }), "Cannot create file " + missing);
}

// Folder names outside every ANSI code page: Cyrillic, Japanese, and a character outside the 16-bit plane.
TEST(WindowsPaths, FilesInFoldersOfAnyScriptRoundTripByteForByte) {
    TempFolder root;
    // Each name goes through every split case: load the bytes into lines and check them, then save
    // the lines and check the bytes written.
    for (const std::string& name : {std::string("\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD"),
                                    std::string("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"),
                                    std::string("emoji \xF0\x9F\x8E\xAE")}) {
        const std::string folder = root.Path() + name + "\\";
        ASSERT_TRUE(MakeFolder(folder)) << name;
        for (const SplitCase& c : kSplitCases) {
            WriteBytes(folder + "in.ini", c.bytes);
            TStringList list;
            LoadFromFile(list, folder + "in.ini");
            EXPECT_EQ(LinesOf(list), c.lines) << name << ": " << c.label;
            SaveToFile(list, folder + "out.ini");
            EXPECT_EQ(ReadBytes(folder + "out.ini"), c.written) << name << ": " << c.label;
        }
        // Only the two test files remain, so neither load nor save leaves a temporary file behind.
        EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"in.ini", "out.ini"})) << name;
    }
}

}  // namespace
