// Peak memory the Save command adds, beyond what the loaded document holds: the Load command reads the file and
// Bloom is unticked, then the Save command writes its backup and the new text, and the peak is taken over the
// Save alone.
//
//   save_peak_memory <program-folder> <file.ini>
//
// Prints: file bytes, peak bytes added by Save. The program folder gets Options.ini and the Backup folder.

#include <cstdio>
#include <fstream>
#include <iostream>

#include "files/file_commands.h"
#include "proc_status.h"
#include "relocated_platform.h"
#include "settings/exceptions.h"
#include "support/headless_file_window.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_peak_memory <program-folder> <file.ini>\n";
        return 2;
    }
    try {
        const RelocatedPlatform platform(argv[1]);
        HeadlessFileWindow window;
        window.SetProgramFolder(std::string(argv[1]) + "/");
        window.choices = {argv[2]};
        LoadCommand(window, platform);
        window.settings.CheckBox("Bloom").SetChecked(false);
        std::ifstream file(argv[2], std::ios::binary | std::ios::ate);
        const long long bytes = file.tellg();
        const long long before = RestartPeak();
        SaveCommand(window, platform);
        std::printf("%lld %lld\n", bytes, StatusBytes("VmHWM") - before);
    } catch (const Exception& e) {
        std::cerr << "save_peak_memory: " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
