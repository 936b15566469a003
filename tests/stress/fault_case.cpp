#include "fault_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "fault_table.h"

namespace {

// The rules broken, each in a few words; none when the case left what it must.
std::vector<std::string> BrokenRules(const FaultCase& c, const Observation& seen) {
    std::vector<std::string> broken;
    const auto rule = [&](bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    };
    // The rules of every case.
    if (c.route == Route::Replacing)
        rule(seen.file == kOldBytes || seen.file == kNewBytes, "replaced file neither old nor new");
    else
        rule(seen.backup == kComplete, "written in place without a complete backup");
    rule(seen.backup == kComplete || seen.backup == kAbsent, "backup neither complete nor absent");
    rule(seen.leftovers == kNone, "temporary file left");
    if (seen.error == "no error")
        rule(seen.file == kNewBytes && seen.backup == kComplete, "success reported, not done");
    // The case's own.
    rule(seen.error == c.expected.error, "error should be: " + c.expected.error);
    rule(seen.file == c.expected.file, "file should be: " + c.expected.file);
    rule(seen.backup == c.expected.backup, "backup should be: " + c.expected.backup);
    return broken;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

}  // namespace

void RunFaultCase(const FaultCase& c) {
    SCOPED_TRACE(c.name);
    SaveScene scene;
    if (c.prepare) c.prepare(scene);
    const Outcome outcome = c.run(scene);
    if (!outcome.ran) {
        RecordFaultRow({c.name, c.means, "skipped: " + outcome.skipReason, "-", "-", "-", "-", "-"});
        return;
    }
    const Observation& seen = outcome.seen;
    const std::vector<std::string> broken = BrokenRules(c, seen);
    for (const std::string& rule : broken)
        ADD_FAILURE() << c.name << ": " << rule << "\n  error: " << seen.error << "\n  file: " << seen.file
                      << "\n  backup: " << seen.backup << "\n  left: " << seen.leftovers;
    RecordFaultRow({c.name, c.means, "tried", seen.error, seen.file, seen.backup, seen.leftovers,
                    broken.empty() ? "ok" : "FAULT: " + Joined(broken)});
}
