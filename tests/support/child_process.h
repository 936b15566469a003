#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

#include "support/error_of.h"

// Failures that root never meets (no access, a full disk) happen for real in a forked child that has given
// up what protects it. The child's body returns a text that the test then checks.
struct ChildResult {
    bool ran = false;        // false: the machine could not set the child up; skipReason says why
    std::string skipReason;
    std::string output;      // what the body returned
};

// Runs body in a plain child, for changes to the process (working folder, time zone) that must not last.
ChildResult RunInChildProcess(const std::function<std::string()>& body);

// Runs body in a child that has dropped to the unprivileged user and group 65534 with no other groups.
ChildResult RunAsNobody(const std::function<std::string()>& body);

// Runs body in a child that may not make any file larger than limit bytes; such a write fails with EFBIG.
ChildResult RunWithFileSizeLimit(off_t limit, const std::function<std::string()>& body);

// Runs body in a child with its own mount namespace, in which a tmpfs of sizeBytes is mounted on folder.
ChildResult RunOnSmallDisk(const std::string& folder, std::size_t sizeBytes, const std::function<std::string()>& body);


// The unprivileged user and group that RunAsNobody switches to.
inline constexpr uid_t kNobody = 65534;
