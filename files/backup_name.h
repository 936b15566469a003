#pragma once

#include <string>

#include "files/platform.h"

// The name of a backup file: "UTEngine.ini.-" + date text + " " + time text + "-.ini".

// Writes the date by a C-library-style pattern: %d %e %m %y %Y %D %F and %% are understood, and %-d %-m %-y
// without the leading zero; any other conversion is copied as it stands.
std::string FormatShortDate(const LocalDateTime& when, const std::string& pattern);

// Replaces each character that cannot stand in a file name (/ \ : * ? " < > |) by "-".
std::string FileNameSafe(std::string text);

// The time of day as a fraction of the day, 0 <= fraction < 1.
double DayFraction(const LocalDateTime& when);

// Writes a number in general format: at most 15 significant digits, no trailing zeros, a "0" before the
// separator, and the exponent form ("5E-5") for a value below 0.0001.
std::string FormatGeneral(double value, const std::string& decimalSeparator);

// The date text, as safe for a file name, of the user's short date.
std::string BackupDateText(const LocalDateTime& when, const RegionalSettings& regional);

// The time text: the day fraction in general format with the user's decimal separator.
std::string BackupTimeText(const LocalDateTime& when, const RegionalSettings& regional);

// The whole file name of the backup made at that moment.
std::string BackupFileName(const LocalDateTime& when, const RegionalSettings& regional);
