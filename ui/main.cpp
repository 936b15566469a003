// The program's entry point: the start sequence.
#include "ui/start/application.h"

int main(int argc, char** argv) { return RunApplication(argc, argv); }
