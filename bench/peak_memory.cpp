// Peak memory of loading one file into a plain line list, beyond what the process held before.
// Prints: file bytes, lines, peak bytes added.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "files/line_files.h"
#include "proc_status.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: load_peak_memory <file>\n";
        return 2;
    }
    // Only the load counts.
    const long long before = RestartPeak();
    TStringList lines;
    LoadFromFile(lines, argv[1]);
    const long long peak = StatusBytes("VmHWM");
    std::ifstream file(argv[1], std::ios::binary | std::ios::ate);
    std::printf("%lld %d %lld\n", static_cast<long long>(file.tellg()), lines.Count(), peak - before);
    return 0;
}
