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

// In a forked child that the fault kills.
std::function<Outcome(SaveScene&)> KilledBy(Fault fault);

// In a child that may not make any file larger than limit bytes: the kernel fails the write (EFBIG).
std::function<Outcome(SaveScene&)> UnderFileSizeLimit(off_t limit);

// In a child whose own mount namespace puts a tmpfs of sizeBytes on the folder that folderOf gives; what
// it wrote there exists only in the child, so the child observes it.
std::function<Outcome(SaveScene&)> OnSmallTmpfs(std::function<std::string(const SaveScene&)> folderOf,
                                                std::size_t sizeBytes);
