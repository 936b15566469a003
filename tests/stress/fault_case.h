#pragma once

#include <functional>
#include <string>

#include "save_scene.h"

// How Save reaches the edited file: through a temporary file renamed over it, by writing it in place, or not
// at all because the file cannot be read.
enum class Route { Replacing, InPlace, Unread };

// What a case must leave: the message and the two files as Observe words them.
struct Expected {
    std::string error;
    std::string file;
    std::string backup;
};

// What running a case gave: an observation, or why the machine could not run it.
struct Outcome {
    bool ran = false;
    std::string skipReason;
    Observation seen;
};

struct FaultCase {
    std::string name;
    std::string means;
    Route route;
    Expected expected;
    std::function<Outcome(SaveScene&)> run;
    std::function<void(SaveScene&)> prepare = nullptr;  // changes to the fresh scene before the run
    // A check of the case's own beyond what the table shows: the rule it broke in a few words, or empty.
    std::function<std::string(const SaveScene&)> alsoCheck = nullptr;
};

// Runs the case in a fresh scene, checks the rules that hold after every fault and the case's own
// expectations, fails the current test for each rule broken, and adds the case's row to the table.
void RunFaultCase(const FaultCase& faultCase);
