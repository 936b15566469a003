// The program's entry point: a script command (--get, --set, --backups, --restore) without any window, else
// the start sequence.
#include "script/run_from_script.h"
#include "script/script_command.h"
#include "ui/start/application.h"

int main(int argc, char** argv) {
    if (IsScriptCommand(argc, argv)) return RunFromScript(argc, argv);
    return RunApplication(argc, argv);
}
