#include "script/console.h"

#include <cstdio>

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void ShowScriptAnswer(const ScriptAnswer& answer) {
    std::fwrite(answer.out.data(), 1, answer.out.size(), stdout);
    std::fflush(stdout);
    std::fwrite(answer.err.data(), 1, answer.err.size(), stderr);
    std::fflush(stderr);
}
