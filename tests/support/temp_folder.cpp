/*
 * Creates a randomly named temporary folder and removes it with its contents on destruction, plus
 * helpers that write, read and list files by exact bytes. Every path goes through PathOf and
 * TextOf, so the strings a test passes are the bytes the file system sees.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Paths are held as the file commands hold them: the file system's bytes on POSIX systems, UTF-8 on Windows.
fs::path PathOf(const std::string& path) { return fs::path(std::u8string(path.begin(), path.end())); }

std::string TextOf(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

TempFolder::TempFolder(const std::string& parent) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path under = parent.empty() ? fs::temp_directory_path() : PathOf(parent);
    // create_directory returns false when the name exists, so up to 100 random names are tried
    // before giving up.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = under / ("prismvale-test-" + std::to_string(random()));
        if (fs::create_directory(folder)) {
            // Appending an empty part adds the trailing separator that Path() promises.
            path_ = TextOf(folder / "");
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    fs::remove_all(PathOf(path_), ignored);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream bad, so this one check covers both opening and writing.
    if (!out.good()) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(PathOf(path), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder sets ec and gives an empty list instead of throwing; sorting removes any
    // dependence on the directory's own order.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), ec)) names.push_back(TextOf(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}
