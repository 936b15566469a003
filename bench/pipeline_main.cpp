// The program's whole work on one file, without a window: the Load command, the reading of the
// 28 settings, unticking Bloom, and the Save command with its backup.
//
//   prismvale-pipeline <program-folder> <file.ini>
//
// The program's own path is taken to lie in <program-folder>, so Options.ini and the Backup folder
// go there and never beside the real build.

#include <iostream>

#include "files/file_commands.h"
#include "relocated_platform.h"
#include "settings/exceptions.h"
#include "support/headless_file_window.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: prismvale-pipeline <program-folder> <file.ini>\n";
        return 2;
    }
    try {
        const RelocatedPlatform platform(argv[1]);
        HeadlessFileWindow window;
        window.SetProgramFolder(std::string(argv[1]) + "/");
        window.choices = {argv[2]};
        LoadCommand(window, platform);
        window.settings.CheckBox("Bloom").SetChecked(false);
        SaveCommand(window, platform);
    } catch (const Exception& e) {
        std::cerr << "prismvale-pipeline: " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
