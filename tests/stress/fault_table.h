#pragma once

#include <string>

// One line of the table printed at the end of the run.
struct FaultRow {
    std::string name;
    std::string means;     // how the fault is made: the write seam, SIGKILL, a file-size limit, a small tmpfs, ...
    std::string run;       // "tried", or "skipped: " and why
    std::string error;     // the message shown
    std::string window;    // whether the window stayed as it was
    std::string file;      // the edited file afterwards
    std::string size;      // its size afterwards
    std::string identity;  // whether it is the file it was or a new one
    std::string backup;    // the backup afterwards
    std::string leftovers; // temporary files left, or "none"
    std::string verdict;   // "ok", or the rules the case broke
};

// Adds a row to the table that the end of the run prints. When every case of the run was skipped, the run
// fails: then nothing was shown to hold.
void RecordFaultRow(FaultRow row);
