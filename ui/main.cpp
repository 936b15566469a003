// The program's entry point: the start sequence.
#include "ui/application.h"

int main(int argc, char** argv) { return RunApplication(argc, argv); }
