#pragma once

#include <fstream>
#include <string>

// A field of /proc/self/status in bytes (the kernel gives kB), or -1.
inline long long StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}

// Restarts the high-water mark at what is resident now, so that VmHWM shows the peak of what follows, and
// gives what is resident now.
inline long long RestartPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusBytes("VmRSS");
}
