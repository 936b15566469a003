/*
 * Arguments are kept as the given bytes. Answers are written unconverted, and stdout is flushed
 * before stderr is written.
 */
#include "script/console.h"
#include "script/console_answer.h"

#include <cstdio>

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void ShowConsoleAnswer(const std::string& out, const std::string& err) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    std::fflush(stderr);
}
