#pragma once

#include <string>

#include "files/platform.h"

// The name of a backup file: "UTEngine.ini.-" + date text + " " + time text + "-.ini".

// Replaces each character that cannot stand in a file name (/ \ : * ? " < > |) by "-".
std::string FileNameSafe(std::string text);

// The time of day as a fraction of the day, 0 <= fraction < 1.
double DayFraction(const LocalDateTime& when);

// Writes a number in general format: at most 15 significant digits, no trailing zeros, a "0" before the
// separator, and the exponent form ("5E-5") for a value below 0.0001.
std::string FormatGeneral(double value, const std::string& decimalSeparator);

// The date text, as safe for a file name, of the user's short date as the platform writes it in the user's locale.
std::string BackupDateText(const LocalDateTime& when, const RegionalSettings& regional, const Platform& platform);

// The time text: the day fraction in general format with the user's decimal separator.
std::string BackupTimeText(const LocalDateTime& when, const RegionalSettings& regional);

// The whole file name of the backup made at that moment, in the platform's user's date and number formats.
std::string BackupFileName(const LocalDateTime& when, const Platform& platform);

// The moment one millisecond later, the date moving on at midnight: the next name a backup can take when the
// name of its own moment is taken.
LocalDateTime NextMillisecond(LocalDateTime when);
