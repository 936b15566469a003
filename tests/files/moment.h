#pragma once

#include "files/platform.h"

// A moment of 14 March 2011, or of another day when given.
inline LocalDateTime At(int hour, int minute, int second, int millisecond, int year = 2011, int month = 3, int day = 14) {
    return LocalDateTime{year, month, day, hour, minute, second, millisecond};
}
