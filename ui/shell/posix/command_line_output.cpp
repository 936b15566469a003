/*
 * Writes a command-line answer in the locale's encoding: mistakes to stderr, everything else to
 * stdout.
 */
#include "ui/shell/native.h"

#include <cstdio>

void ShowCommandLineAnswer(const QString& text, bool isMistake) {
    std::FILE* stream = isMistake ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
