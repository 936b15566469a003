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
// The child ignores SIGXFSZ first, as a test of the raw calls needs.
ChildResult RunWithFileSizeLimit(off_t limit, const std::function<std::string()>& body);

// The same, with SIGXFSZ back at its default, which ends the process: whatever the body survives, it survives
// by what the program itself does about the signal.
ChildResult RunWithFileSizeLimitAndItsSignal(off_t limit, const std::function<std::string()>& body);

// Runs body in a child that may map no more than extraBytes beyond what it has mapped when it starts
// (RLIMIT_AS): an allocation past that fails. Not under AddressSanitizer, which maps far more than it uses.
ChildResult RunWithMemoryLimit(std::size_t extraBytes, const std::function<std::string()>& body);

// Runs body in a child that SIGALRM ends after seconds: a call that blocks for good shows as a child that
// ended without a report (ran is false, and skipReason says how it ended), which a test must not take as a
// skip. A guard against hanging the test run, never a measure of speed.
ChildResult RunWithHangGuard(unsigned seconds, const std::function<std::string()>& body);

// Runs body in a child with its own mount namespace, in which a tmpfs of sizeBytes is mounted on folder.
ChildResult RunOnSmallDisk(const std::string& folder, std::size_t sizeBytes, const std::function<std::string()>& body);

// Runs body in a child with its own mount namespace, in which a file system of type is mounted on folder with
// options (such as the kernel's tracefs, whose files can be read only as root); the hang guard of
// RunWithHangGuard ends the child after hangGuardSeconds, unless that is 0.
ChildResult RunWithFileSystem(const std::string& folder, const std::string& type, const std::string& options,
                              unsigned hangGuardSeconds, const std::function<std::string()>& body);


// The unprivileged user and group that RunAsNobody switches to.
inline constexpr uid_t kNobody = 65534;
