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

// The same for the open file, which, made new in a folder, may have been given attributes by it.
std::optional<std::string> AttributeNames(int fd) {
    std::optional<std::string> names =
        ReadSized([&](char* buffer, std::size_t size) { return flistxattr(fd, buffer, size); });
    if (!names && (errno == ENOTSUP || errno == ENOSYS)) return std::string();
    return names;
}

// Calls each(name) for every name of a list as AttributeNames gives it, until each returns false; false then.
template <class Each>
bool ForEachName(const std::string& names, Each each) {
    std::size_t at = 0;
    while (at < names.size()) {
        const std::size_t end = std::min(names.find('\0', at), names.size());
        if (!each(names.substr(at, end - at))) return false;
        at = end + 1;
    }
    return true;
}

bool IsNamedIn(const std::string& names, const std::string& name) {
    return !ForEachName(names, [&](const std::string& other) { return other != name; });
}

std::optional<std::string> AttributeValue(const std::string& path, const char* name) {
    return ReadSized([&](char* buffer, std::size_t size) { return getxattr(path.c_str(), name, buffer, size); });
}

// Takes the attribute off the open file; true when it is gone, false with errno set when it stays.
bool RemoveAttribute(int fd, const char* name) { return fremovexattr(fd, name) == 0 || errno == ENODATA; }

}  // namespace

bool CopyExtendedAttributes(const std::string& from, int to) {
    const std::optional<std::string> names = AttributeNames(from);
    const std::optional<std::string> given = AttributeNames(to);
    if (!names || !given) return false;
    // What the folder gave the new file (an access control list from its default one, say) would open it to
    // users the old file was closed to.
    const bool extraRemoved = ForEachName(*given, [&](const std::string& name) {
        return IsNamedIn(*names, name) || RemoveAttribute(to, name.c_str());
    });
    return extraRemoved && ForEachName(*names, [&](const std::string& name) {
        const std::optional<std::string> value = AttributeValue(from, name.c_str());
        return value && fsetxattr(to, name.c_str(), value->data(), value->size(), 0) == 0;
    });
}

bool CopyAccessControlList(const std::string& from, int to) {
    constexpr char kName[] = "system.posix_acl_access";
    const std::optional<std::string> value = AttributeValue(from, kName);
    // None beyond its mode: nor may the copy have one, such as the list its folder's default list gave it.
    if (!value) {
        if (errno != ENODATA && errno != ENOTSUP) return false;
        return RemoveAttribute(to, kName) || errno == ENOTSUP;  // or the copy's file system keeps none either
    }
    return fsetxattr(to, kName, value->data(), value->size(), 0) == 0;
}
