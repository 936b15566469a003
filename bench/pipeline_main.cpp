// The program's whole work on one file, without a window: the Load command, the reading of the
// 28 settings, unticking Bloom, and the Save command with its backup.
//
//   prismvale-pipeline <program-folder> <file.ini>
//
// The program's own path is taken to lie in <program-folder>, so Options.ini and the Backup folder
// go there and never beside the real build.

#include <iostream>

#include "pipeline.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: prismvale-pipeline <program-folder> <file.ini>\n";
        return 2;
    }
    return RunPipeline("prismvale-pipeline", argv[1], argv[2]);
}
