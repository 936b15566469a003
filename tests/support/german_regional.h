#pragma once

#include "files/platform.h"

// A German user's regional settings, in the platform's own date format: the short date 14.03.2011 and the
// decimal comma. Written once per system (tests/support/posix/, tests/support/windows/).
RegionalSettings GermanRegional();
