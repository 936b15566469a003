#pragma once

#include "files/platform.h"

// Regional settings in the platform's own date format, written once per system (tests/support/posix/,
// tests/support/windows/).

// A German user's: the short date 14.03.2011 and the decimal comma.
RegionalSettings GermanRegional();

// A United States user's: the short date 03/14/2011 and the decimal point.
RegionalSettings UnitedStatesRegional();
