// The program's own start sequence, unchanged; quit_at_first_paint.cpp ends it at the first painted window.
#include "ui/start/application.h"

int main(int argc, char** argv) { return RunApplication(argc, argv); }
