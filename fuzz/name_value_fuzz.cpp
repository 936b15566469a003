// Writing and deleting a name=value line: only the first line of that name changes, byte for byte
// every other line stays, and reading the name afterwards gives what was written.
//
// Input: name NUL value NUL text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "reference_text.h"
#include "lines/line_list.h"
#include "support/lines_of.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstNul = input.find('\0');
    if (firstNul == std::string_view::npos) return 0;
    const std::size_t secondNul = input.find('\0', firstNul + 1);
    if (secondNul == std::string_view::npos) return 0;
    const std::string_view name = input.substr(0, firstNul);
    const std::string_view value = input.substr(firstNul + 1, secondNul - firstNul - 1);
    const std::string_view text = input.substr(secondNul + 1);
    // The program only writes names without "=" and values on one line, into text without NUL.
    if (name.find_first_of("=\r\n") != std::string_view::npos) return 0;
    if (value.find_first_of("\r\n") != std::string_view::npos) return 0;
    if (text.find('\0') != std::string_view::npos) return 0;

    const std::vector<std::string> lines = reference::SplitLines(text);
    const int first = reference::FirstLineNamed(lines, name);

    // Read as a file is: the lines are places in the bytes as they came.
    TStringList list;
    list.SetText(std::string(text));
    FUZZ_CHECK(list.IndexOfName(name) == first);
    std::string before;
    if (first >= 0) {
        const std::string& line = lines[static_cast<std::size_t>(first)];
        before = line.substr(line.find('=') + 1);
    }
    FUZZ_CHECK(list.Values(name) == before);

    // A delete removes exactly the first line of that name, or nothing.
    {
        std::vector<std::string> expected = lines;
        if (first >= 0) expected.erase(expected.begin() + first);
        TStringList deleted;
        deleted.SetLines(lines);
        deleted.SetValues(name, "");
        FUZZ_CHECK(LinesOf(deleted) == expected);
    }

    if (value.empty()) return 0;

    // A write replaces that first line by name=value in the caller's letters, or appends one.
    std::vector<std::string> expected = lines;
    const std::string written = std::string(name) + "=" + std::string(value);
    if (first >= 0)
        expected[static_cast<std::size_t>(first)] = written;
    else
        expected.push_back(written);
    list.SetValues(name, value);
    FUZZ_CHECK(LinesOf(list) == expected);
    FUZZ_CHECK(list.Values(name) == value);
    FUZZ_CHECK(list.IndexOfName(name) == (first >= 0 ? first : static_cast<int>(lines.size())));

    // The same write again changes nothing.
    list.SetValues(name, value);
    FUZZ_CHECK(LinesOf(list) == expected);
    return 0;
}
