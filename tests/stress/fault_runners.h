#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "fault_case.h"
#include "support/faulty_io.h"

// The ways a case makes its faults happen. Each runs Save once and observes what it left. The faults name the
// files they hit below the scene's root folder: kBackupFiles, kEditedFiles, or kAllFiles.

// In this process, through the program's write seam.
std::function<Outcome(SaveScene&)> ThroughSeam(std::vector<Fault> faults);

// The same, in a child that has dropped to the unprivileged user, to whom permission bits apply.
std::function<Outcome(SaveScene&)> ThroughSeamAsNobody(std::vector<Fault> faults);

// In a forked child that the fault kills; the other faults, if any, come before it.
std::function<Outcome(SaveScene&)> KilledBy(Fault fault);
std::function<Outcome(SaveScene&)> KilledBy(std::vector<Fault> faults);

// In a child that may not make any file larger than limit bytes: the kernel fails the write (EFBIG).
std::function<Outcome(SaveScene&)> UnderFileSizeLimit(off_t limit);

// The same, in a child that SIGALRM ends should Save never return; that shows as a message of its own, which
// no case expects.
std::function<Outcome(SaveScene&)> ThroughSeamWithHangGuard(std::vector<Fault> faults);

// In a child whose own mount namespace puts a tmpfs of sizeBytes on the folder that folderOf gives; what
// it wrote there exists only in the child, so the child observes it. onDisk, when given, changes the scene
// on the new file system before the Save (a hard link, say, must be made on it).
std::function<Outcome(SaveScene&)> OnSmallTmpfs(std::function<std::string(const SaveScene&)> folderOf,
                                                std::size_t sizeBytes,
                                                std::function<void(SaveScene&)> onDisk = nullptr);

// What a hang guard's message begins with.
inline const std::string kHung = "Save never returned";
