// Temporary: the file commands are being written; these keep the program linking meanwhile.
#include "files/file_commands.h"

#include "settings/exceptions.h"

void LoadAtStart(FileWindow&, const Platform&) {}
void LoadCommand(FileWindow&, const Platform&) { throw Exception("Load is not available yet"); }
void SaveCommand(FileWindow&, const Platform&) { throw Exception("Save is not available yet"); }
