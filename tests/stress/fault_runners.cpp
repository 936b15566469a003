/*
 * Builds the runners a fault case uses: each returns a closure that takes a scene, runs Save once,
 * either through a FaultyIo made from the faults or through the real file IO, and turns what
 * happened into an Outcome. The runners that need a child process run Save there and send its
 * result back as text. The parent then observes the scene, except on a small tmpfs, where only the
 * child sees the files. An Outcome whose first field is false carries the reason the case was
 * skipped.
 */
#include "fault_runners.h"

#include "killed_child.h"
#include "support/child_process.h"

namespace {

// Far longer than any Save here takes: only a Save that never returns meets it.
constexpr unsigned kHangGuardSeconds = 10;

// A child's Save result, observed here.
Outcome FromChild(const SaveScene& scene, const ChildResult& child) {
    // No child was started, so the case is skipped with the child's reason instead of being
    // observed.
    if (!child.ran) return {false, child.skipReason, {}};
    return {true, "", Observe(scene, SaveResult::FromText(child.output))};
}

}  // namespace

std::function<Outcome(SaveScene&)> ThroughSeam(std::vector<Fault> faults) {
    // The faults are captured by value, so the closure does not depend on the vector passed in.
    return [faults](SaveScene& scene) {
        FaultyIo io(faults, scene.root.Path());
        return Outcome{true, "", Observe(scene, scene.Save(io))};
    };
}

std::function<Outcome(SaveScene&)> ThroughSeamAsNobody(std::vector<Fault> faults) {
    return [faults](SaveScene& scene) {
        const ChildResult child = RunAsNobody([&] {
            FaultyIo io(faults, scene.root.Path());
            return scene.Save(io).ToText();
        });
        return FromChild(scene, child);
    };
}

std::function<Outcome(SaveScene&)> ThroughSeamWithHangGuard(std::vector<Fault> faults) {
    return [faults](SaveScene& scene) {
        const ChildResult child = RunWithHangGuard(kHangGuardSeconds, [&] {
            FaultyIo io(faults, scene.root.Path());
            return scene.Save(io).ToText();
        });
        // Here a child that did not run is observed, not skipped: its reason follows kHung, a
        // message no case expects.
        if (!child.ran) return Outcome{true, "", Observe(scene, {kHung + ": " + child.skipReason, kNotSeen})};
        return FromChild(scene, child);
    };
}

// A single fault is the vector form with one element.
std::function<Outcome(SaveScene&)> KilledBy(Fault fault) { return KilledBy(std::vector<Fault>{fault}); }

std::function<Outcome(SaveScene&)> KilledBy(std::vector<Fault> faults) {
    return [faults](SaveScene& scene) {
        const KilledChild child = RunUntilKilled([&] {
            FaultyIo io(faults, scene.root.Path());
            // Only the error text comes back; it becomes the ending when the fault never kills the
            // child.
            return scene.Save(io).error;
        });
        if (!child.ran) return Outcome{false, child.skipReason, {}};
        // A kill shows as kKilled in the place of the error message.
        return Outcome{true, "", Observe(scene, {child.ending, kNotSeen})};
    };
}

std::function<Outcome(SaveScene&)> UnderFileSizeLimit(off_t limit) {
    return [limit](SaveScene& scene) {
        // There are no faults and the real file IO is used, so only the kernel's limit fails a
        // write.
        return FromChild(scene, RunWithFileSizeLimit(limit, [&] { return scene.Save(SystemFileIo()).ToText(); }));
    };
}

std::function<Outcome(SaveScene&)> OnSmallTmpfs(std::function<std::string(const SaveScene&)> folderOf,
                                                std::size_t sizeBytes, std::function<void(SaveScene&)> onDisk) {
    return [folderOf, sizeBytes, onDisk](SaveScene& scene) {
        const ChildResult child = RunOnSmallDisk(folderOf(scene), sizeBytes, [&] {
            // The new file system hides the folder's files; the edited file must be on it as it was.
            if (scene.iniPath.rfind(folderOf(scene), 0) == 0) WriteBytes(scene.iniPath, scene.oldBytes);
            if (onDisk) onDisk(scene);
            // The file is noted only after onDisk has run, so the note includes any change onDisk
            // made.
            scene.NoteFileBeforeSave();
            return Observe(scene, scene.Save(SystemFileIo())).ToText();
        });
        if (!child.ran) return Outcome{false, child.skipReason, {}};
        // The child has already observed its own files; its Observation comes back as text and is
        // used as it is.
        return Outcome{true, "", Observation::FromText(child.output)};
    };
}
