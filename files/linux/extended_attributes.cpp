#include "files/posix/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/xattr.h>

namespace {

// Reads a list or value of unknown size through get (which answers as listxattr and getxattr do): asked
// with no room it gives the size; the text can grow between the two calls, so a text too long is asked again.
template <class Get>
std::optional<std::string> ReadSized(Get get) {
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string text(static_cast<std::size_t>(size), '\0');
        const ssize_t got = get(text.data(), text.size());
        if (got >= 0) {
            text.resize(static_cast<std::size_t>(got));
            return text;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// The names of the file's attributes, each ended by a NUL byte; empty where the file system keeps none.
std::optional<std::string> AttributeNames(const std::string& path) {
    std::optional<std::string> names =
        ReadSized([&](char* buffer, std::size_t size) { return listxattr(path.c_str(), buffer, size); });
    if (!names && (errno == ENOTSUP || errno == ENOSYS)) return std::string();
    return names;
}

std::optional<std::string> AttributeValue(const std::string& path, const char* name) {
    return ReadSized([&](char* buffer, std::size_t size) { return getxattr(path.c_str(), name, buffer, size); });
}

}  // namespace

bool CopyExtendedAttributes(const std::string& from, int to) {
    const std::optional<std::string> names = AttributeNames(from);
    if (!names) return false;
    std::size_t at = 0;
    while (at < names->size()) {
        const std::size_t end = std::min(names->find('\0', at), names->size());
        const std::string name = names->substr(at, end - at);
        const std::optional<std::string> value = AttributeValue(from, name.c_str());
        if (!value || fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
        at = end + 1;
    }
    return true;
}

bool CopyAccessControlList(const std::string& from, int to) {
    constexpr char kName[] = "system.posix_acl_access";
    const std::optional<std::string> value = AttributeValue(from, kName);
    if (!value) return errno == ENODATA || errno == ENOTSUP;
    return fsetxattr(to, kName, value->data(), value->size(), 0) == 0;
}
