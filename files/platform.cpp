// Temporary: the real platform layer is being written.
#include "files/platform.h"

// ExecutablePath answers with an empty path, and each of the three file and folder checks below
// answers false.
std::string SystemPlatform::ExecutablePath() const { return {}; }
bool SystemPlatform::FileExists(const std::string&) const { return false; }
bool SystemPlatform::DirectoryExists(const std::string&) const { return false; }
bool SystemPlatform::CreateDirectory(const std::string&) const { return false; }
// Gives the struct's defaults: midnight on 1 January 1970, with no milliseconds.
LocalDateTime SystemPlatform::Now() const { return {}; }
// Gives the struct's defaults: %m/%d/%y as the short date format and a point as the decimal
// separator.
RegionalSettings SystemPlatform::Regional() const { return {}; }
