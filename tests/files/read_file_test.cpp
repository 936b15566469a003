/*
 * Checks that ReadFileBytes returns a file's bytes untouched, with mixed breaks and high bytes,
 * also across a file larger than several 64 KiB blocks. A NUL byte is refused only when the caller
 * passes NulByte::IsNotText, and then the message adds "not a text file". A missing path and a
 * folder both give the plain "Cannot open file" message. ReadResult turns either outcome into one
 * string, so each case compares one expected value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "read_result.h"
#include "support/temp_folder.h"

namespace {

TEST(ReadFileBytes, GivesTheBytesAsTheyAreOrTheCallersRefusal) {
    TempFolder folder;
    const std::string text = folder.Path() + "text.ini";
    const std::string utf16 = folder.Path() + "utf16.ini";
    const std::string empty = folder.Path() + "empty.ini";
    const std::string big = folder.Path() + "big.ini";
    // 3 * 65536 + 7 bytes is 7 past a multiple of 64 KiB, so the short tail after the full blocks
    // must also come through.
    const std::string bigBytes(3 * 65536 + 7, '\xE9');  // more than one read's worth
    WriteBytes(text, "a\r\nb\rc\n\x80");
    WriteBytes(utf16, std::string("B\0l\0\r\0\n\0", 8));
    WriteBytes(empty, "");
    WriteBytes(big, bigBytes);
    // A folder named like an ini file must fail as an open, not read as zero bytes.
    ASSERT_TRUE(std::filesystem::create_directory(folder.Path() + "folder.ini"));
    const struct {
        std::string path;
        NulByte nul;
        std::string result;
    } cases[] = {
        {text, NulByte::IsNotText, "bytes: a\r\nb\rc\n\x80"},
        {text, NulByte::IsData, "bytes: a\r\nb\rc\n\x80"},
        {empty, NulByte::IsNotText, "bytes: "},
        {big, NulByte::IsNotText, "bytes: " + bigBytes},
        {utf16, NulByte::IsData, "bytes: " + std::string("B\0l\0\r\0\n\0", 8)},
        {utf16, NulByte::IsNotText, "Cannot open file " + utf16 + ": not a text file"},
        {folder.Path() + "missing.ini", NulByte::IsData, "Cannot open file " + folder.Path() + "missing.ini"},
        {folder.Path() + "folder.ini", NulByte::IsData, "Cannot open file " + folder.Path() + "folder.ini"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadResult(c.path, c.nul), c.result) << c.path;
}

}  // namespace
