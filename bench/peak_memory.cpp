// Peak memory of loading one file into a plain line list, beyond what the process held before.
// Prints: file bytes, lines, peak bytes added.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "files/line_files.h"

namespace {

// A field of /proc/self/status in bytes (the kernel gives kB).
long long StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: load_peak_memory <file>\n";
        return 2;
    }
    // Restart the high-water mark at what is resident now, so only the load counts.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long long before = StatusBytes("VmRSS");
    TStringList lines;
    LoadFromFile(lines, argv[1]);
    const long long peak = StatusBytes("VmHWM");
    std::ifstream file(argv[1], std::ios::binary | std::ios::ate);
    std::printf("%lld %d %lld\n", static_cast<long long>(file.tellg()), lines.Count(), peak - before);
    return 0;
}
