/*
 * Turns argv into text arguments, runs the script command on the real platform, prints its answer
 * and returns the command's exit code.
 */
#include "script/run_from_script.h"

#include "script/console.h"
#include "script/console_answer.h"
#include "script/script_command.h"

int RunFromScript(int argc, char** argv) {
    const SystemPlatform platform;
    const ScriptAnswer answer = RunScriptCommand(ProgramArguments(argc, argv), platform);
    ShowConsoleAnswer(answer.out, answer.err);
    return answer.exitCode;
}
