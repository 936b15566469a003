#pragma once

// The script commands as the program runs them (script_command.h): the arguments as the system gives them,
// the answer where the user who started the program sees it, with no display, no Qt and no window.

// Runs the script command of argc and argv (IsScriptCommand) on the real system; gives the exit code.
int RunFromScript(int argc, char** argv);
