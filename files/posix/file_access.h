#pragma once

#include <sys/types.h>

#include "files/file_system.h"

// The mode a new file is made with; the user's file creation mask takes bits away from it, as from any file.
inline mode_t ModeOf(NewFileAccess access) { return access == NewFileAccess::Private ? 0600 : 0666; }
