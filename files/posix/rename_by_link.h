#pragma once

#include <cerrno>
#include <unistd.h>

#include <string>

#include "files/file_io.h"

// A rename that never replaces, for systems or file systems without a call of their own for it: a new link
// never takes a name that exists, and the old name goes once the new one stands.
inline IoStatus RenameByLink(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? IoStatus::Exists : IoStatus::Failed;
    unlink(from.c_str());
    return IoStatus::Done;
}
