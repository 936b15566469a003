// The program's entry point: the start sequence of Part 2.1.
#include "ui/application.h"

int main(int argc, char** argv) { return RunApplication(argc, argv); }
