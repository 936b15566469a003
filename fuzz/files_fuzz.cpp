// The file commands' pure conversions against plain models written here: the CR LF writer that a backup's
// copy is written through, handed the text in pieces cut anywhere; the text of Options.ini as POSIX systems
// keep it; and the conversions of paths and names.
//
// Input: cuts NUL text. Each byte of cuts is the length of one piece (its value modulo 9, so empty pieces
// come too), used in turn until the text is all given; without a NUL the text is the whole input, given in
// one piece. The paths are the folder "/" + cuts and the text up to its first NUL.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "reference_text.h"
#include "files/absolute_path.h"
#include "files/backup_name.h"
#include "files/options_file.h"
#include "files/options_text.h"
#include "files/platform.h"
#include "lines/line_breaks.h"
#include "lines/line_list.h"
#include "lines/text_helpers.h"

namespace {

// The text cut into pieces of the lengths cuts gives in turn; one piece when there are no cuts. When a whole
// turn of cuts gives only empty pieces, the rest goes in one.
std::vector<std::string_view> PiecesOf(std::string_view text, std::string_view cuts) {
    if (cuts.empty()) return {text};
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t turnStart = at;
        for (const char cut : cuts) {
            const std::size_t length = static_cast<unsigned char>(cut) % 9;
            pieces.push_back(text.substr(at, length));
            at = std::min(at + length, text.size());
        }
        if (at == turnStart) {
            pieces.push_back(text.substr(at));
            at = text.size();
        }
    }
    return pieces;
}

// A copy written through the writer, piece by piece, is the text's lines each followed by CR LF.
void CheckPiecewiseWriter(std::string_view text, std::string_view cuts) {
    CrLfWriter writer;
    std::string written;
    for (const std::string_view piece : PiecesOf(text, cuts)) writer.Append(piece, written);
    writer.Finish(written);
    const std::string expected = reference::WithCrLf(text);
    FUZZ_CHECK(written == expected);
    FUZZ_CHECK(reference::SplitLines(written) == reference::SplitLines(text));
}

bool HasLineBreak(std::string_view text) {
    for (const char c : text)
        if (c == '\r' || c == '\n') return true;
    return false;
}

// Options.ini holds a folder as the file system names it, bytes for bytes; one that fits on a line is read
// back from the file's one line as it was written.
void CheckOptionsText(const std::string& text) {
    FUZZ_CHECK(OptionsBytesOf(text) == text);
    FUZZ_CHECK(OptionsTextOf(text) == text);
    FUZZ_CHECK(FitsOnOneLine(text) == !HasLineBreak(text));
    if (text.empty() || HasLineBreak(text) || text.find('\0') != std::string::npos) return;
    TStringList written;
    written.Add(text);
    const std::string bytes = OptionsBytesOf(written.Text());
    FUZZ_CHECK(bytes == text + "\r\n");
    TStringList read;
    read.SetText(OptionsTextOf(bytes));
    FUZZ_CHECK(read.Count() == 1 && read.Strings(0) == text);
}

// The steps of a relative path that name something: "." and the empty steps of doubled separators left out.
std::vector<std::string_view> NamedSteps(std::string_view relative) {
    std::vector<std::string_view> steps;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && relative[i] != '/') continue;
        const std::string_view step = relative.substr(start, i - start);
        if (!step.empty() && step != ".") steps.push_back(step);
        start = i + 1;
    }
    return steps;
}

// The folder, a separator unless it ends with one, the named steps joined by separators, and a separator at
// the end when the relative path has one there.
std::string ModelPathInFolder(std::string_view folder, std::string_view relative) {
    std::string path(folder);
    const std::vector<std::string_view> steps = NamedSteps(relative);
    const bool endsWithSeparator = !relative.empty() && relative.back() == '/';
    if (steps.empty() && !endsWithSeparator) return path;
    if (path.back() != '/') path += '/';
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) path += '/';
        path += steps[i];
    }
    if (endsWithSeparator && path.back() != '/') path += '/';
    return path;
}

// The folder the fuzzer runs in, read once: nothing here changes it.
const std::string& CurrentFolder() {
    static const std::string folder = [] {
        std::string buffer(1 << 16, '\0');
        return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.c_str()) : std::string();
    }();
    return folder;
}

// Everything up to and including the last separator, or nothing when there is none.
std::string ModelFolderOf(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && path[end - 1] != kPathSeparator) --end;
    return std::string(path.substr(0, end));
}

std::string ModelFileNameSafe(std::string_view text) {
    std::string safe;
    for (const char c : text) safe += std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos ? c : '-';
    return safe;
}

void CheckPaths(const std::string& folder, const std::string& relative) {
    FUZZ_CHECK(PathInFolder(folder, relative) == ModelPathInFolder(folder, relative));
    FUZZ_CHECK(AbsolutePath(folder) == folder);
    if (relative.empty() || relative.front() == '/') {
        FUZZ_CHECK(AbsolutePath(relative) == relative);
    } else {
        const std::string& current = CurrentFolder();
        FUZZ_CHECK(AbsolutePath(relative) == (current.empty() ? relative : ModelPathInFolder(current, relative)));
    }
    FUZZ_CHECK(PathFolder(relative, kPathSeparator) == ModelFolderOf(relative));
    FUZZ_CHECK(FileNameSafe(relative) == ModelFileNameSafe(relative));
    FUZZ_CHECK(OptionsFilePath(folder) == folder + "Options.ini");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view cuts = nul == std::string_view::npos ? std::string_view() : input.substr(0, nul);
    const std::string_view text = nul == std::string_view::npos ? input : input.substr(nul + 1);

    CheckPiecewiseWriter(text, cuts);
    CheckOptionsText(std::string(text));
    CheckPaths("/" + std::string(cuts), std::string(text.substr(0, text.find('\0'))));
    return 0;
}
