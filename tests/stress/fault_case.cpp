/*
 * Runs one save-fault case and judges what it left. RunFaultCase builds a fresh SaveScene, applies
 * the case's prepare step, notes the file and runs the case. A case the machine could not run is
 * recorded as skipped, with dashes for every observed column. Otherwise BrokenRules collects the
 * broken rules into a Rules list: first those of the save route, then those every case must keep,
 * then the case's expected error, file and backup, and last any check of the case's own. Each
 * broken rule fails the test, and the joined list goes into the case's row.
 */
#include "fault_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "fault_table.h"
#include "killed_child.h"

namespace {

// Collects the rules a case broke, each in a few words.
class Rules {
public:
    // Records the description only when the rule does not hold; holding rules leave no trace.
    void Check(bool holds, const std::string& what) {
        if (!holds) broken_.push_back(what);
    }
    const std::vector<std::string>& Broken() const { return broken_; }

private:
    std::vector<std::string> broken_;
};

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The file's size as Observe gives it ("N B"), or nothing.
std::optional<std::size_t> SizeOf(const Observation& seen) {
    // `-` or an empty field means Observe gave no size.
    if (seen.size == "-" || seen.size.empty()) return std::nullopt;
    // stoull reads the leading digits of `N B` and stops at the space.
    return static_cast<std::size_t>(std::stoull(seen.size));
}

// Writing in place: the backup first; a failure puts the old bytes back unless the message says it could
// not; and even a kill leaves no fewer bytes than the shorter of the two texts holds.
void CheckInPlace(const SaveScene& scene, const Observation& seen, Rules& rules) {
    rules.Check(seen.backup == kComplete, "written in place without a complete backup");
    rules.Check(seen.identity == kSameFile, "written in place, yet another file");
    // The old bytes must be back unless the save succeeded, was killed, or its message admits the
    // file may be incomplete.
    if (seen.error != "no error" && seen.error != kKilled && !Mentions(seen.error, "may be incomplete"))
        rules.Check(seen.file == kOldBytes, "a failed in-place write did not put the old bytes back");
    const std::size_t shorter = std::min(scene.oldBytes.size(), scene.newBytes.size());
    // A missing size counts as 0. With 10 old bytes and 4 new ones, at least 4 must remain.
    rules.Check(SizeOf(seen).value_or(0) >= shorter, "left shorter than both the old and the new text");
}

// What the route Save takes to the edited file must leave.
void CheckRoute(Route route, const SaveScene& scene, const Observation& seen, Rules& rules) {
    switch (route) {
        case Route::Replacing:
            // A replacement is all or nothing: the file holds exactly the old or the new bytes.
            rules.Check(seen.file == kOldBytes || seen.file == kNewBytes, "replaced file neither old nor new");
            rules.Check(seen.identity == (seen.file == kNewBytes ? kNewFile : kSameFile),
                        "new bytes only in a new file, old bytes only in the old one");
            break;
        case Route::InPlace:
            CheckInPlace(scene, seen, rules);
            break;
        case Route::Unread:
            // An unread file may be untouched, missing, or still the same non-regular file, but
            // must never have been written.
            rules.Check(seen.file == kOldBytes || seen.file == kMissing ||
                            (seen.file == kNotRegular && seen.identity == kSameFile),
                        "a file that was not read changed");
            rules.Check(seen.backup == kNoBackupFolder, "Backup folder made for a file that was not read");
            break;
    }
}

// The rules of every case, and then the case's own.
std::vector<std::string> BrokenRules(const FaultCase& c, const SaveScene& scene, const Observation& seen) {
    Rules rules;
    CheckRoute(c.route, scene, seen, rules);
    // A partial backup breaks this rule on every route.
    rules.Check(seen.backup == kComplete || seen.backup == kAbsent || seen.backup == kNoBackupFolder,
                "backup neither complete nor absent");
    if (Mentions(seen.error, "may be incomplete"))
        rules.Check(Mentions(seen.error, "; restore it from <tmp>/" + kBackupFiles + scene.backupName) &&
                        seen.backup == kComplete,
                    "a file that may be incomplete without its complete backup named");
    rules.Check(seen.leftovers == kNone, "temporary file left");
    rules.Check(seen.window == kKept || seen.window == kNotSeen, "the window changed");
    if (seen.error == "no error")
        rules.Check(seen.file == kNewBytes && seen.backup == kComplete, "success reported, not done");
    // The case's own expectations are compared word for word with what Observe gave.
    rules.Check(seen.error == c.expected.error, "error should be: " + c.expected.error);
    rules.Check(seen.file == c.expected.file, "file should be: " + c.expected.file);
    rules.Check(seen.backup == c.expected.backup, "backup should be: " + c.expected.backup);
    if (c.alsoCheck) {
        const std::string broken = c.alsoCheck(scene);
        // An empty result from the case's own check means it held.
        rules.Check(broken.empty(), broken);
    }
    return rules.Broken();
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    // `; ` goes between parts only, never before the first.
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

}  // namespace

void RunFaultCase(const FaultCase& c) {
    SCOPED_TRACE(c.name);
    SaveScene scene;
    if (c.prepare) c.prepare(scene);
    // Runs after prepare, so the noted file includes what prepare changed, and before the run
    // itself.
    scene.NoteFileBeforeSave();
    const Outcome outcome = c.run(scene);
    if (!outcome.ran) {
        // Eleven columns, like a tried row; the dashes fill the ones a skipped case cannot
        // observe.
        RecordFaultRow({c.name, c.means, "skipped: " + outcome.skipReason, "-", "-", "-", "-", "-", "-", "-", "-"});
        return;
    }
    const Observation& seen = outcome.seen;
    const std::vector<std::string> broken = BrokenRules(c, scene, seen);
    // One failure per broken rule, each followed by the whole observation for diagnosis.
    for (const std::string& rule : broken)
        ADD_FAILURE() << c.name << ": " << rule << "\n  error: " << seen.error << "\n  window: " << seen.window
                      << "\n  file: " << seen.file << ", " << seen.size << " (" << seen.identity
                      << ")\n  backup: " << seen.backup << "\n  left: " << seen.leftovers;
    RecordFaultRow({c.name, c.means, "tried", seen.error, seen.window, seen.file, seen.size, seen.identity,
                    seen.backup, seen.leftovers, broken.empty() ? "ok" : "FAULT: " + Joined(broken)});
}
