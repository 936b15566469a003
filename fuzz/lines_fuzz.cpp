// Splitting bytes into lines and joining them again: every line end becomes CR LF, a final one is
// added, and nothing inside a line changes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "settings/line_list.h"

namespace {

// What a read and a write should make of the bytes, worked out byte by byte: a CR, a LF, or a
// CR LF pair each become one CR LF, and a last line without a break gets one.
std::string Normalised(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') out += "\r\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A text holding NUL is refused before it is ever split.
    if (bytes.find('\0') != std::string_view::npos) return 0;

    const std::vector<std::string> lines = SplitLines(bytes);
    for (const std::string& line : lines) FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);

    const std::string joined = JoinLines(lines);
    FUZZ_CHECK(joined == Normalised(bytes));

    // The written text reads back as the same lines, and writes back as the same bytes.
    const std::vector<std::string> again = SplitLines(joined);
    FUZZ_CHECK(again == lines);
    FUZZ_CHECK(JoinLines(again) == joined);

    // A list takes the lines as they are; its text is the same join.
    TStringList list;
    list.SetLines(lines);
    FUZZ_CHECK(list.Count() == static_cast<int>(lines.size()));
    FUZZ_CHECK(list.Text() == joined);
    return 0;
}
