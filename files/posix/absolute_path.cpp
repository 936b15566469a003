#include "files/absolute_path.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace {

// The current folder, or nothing when it cannot be read (it was removed, or a parent may not be searched).
std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size())) return buffer.data();
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string PathInFolder(const std::string& folder, const std::string& relative) {
    std::string path = folder;
    std::string_view rest = relative;
    while (!rest.empty()) {
        const std::size_t end = rest.find('/');
        const std::string_view step = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (step.empty() || step == ".") continue;
        if (path.empty() || path.back() != '/') path += '/';
        path += step;
    }
    // A name that ends with a separator still names a folder.
    if (!relative.empty() && relative.back() == '/' && path.back() != '/') path += '/';
    return path;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    const std::string folder = CurrentFolder();
    return folder.empty() ? path : PathInFolder(folder, path);
}
