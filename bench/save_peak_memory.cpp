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

#include "pipeline.h"
#include "proc_status.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_peak_memory <program-folder> <file.ini>\n";
        return 2;
    }
    const long long bytes = std::ifstream(argv[2], std::ios::binary | std::ios::ate).tellg();
    long long before = 0;
    if (const int status = RunPipeline("save_peak_memory", argv[1], argv[2], [&] { before = RestartPeak(); }))
        return status;
    std::printf("%lld %lld\n", bytes, StatusBytes("VmHWM") - before);
    return 0;
}
