#include "fault_runners.h"

#include "support/child_process.h"
#include "killed_child.h"

namespace {

Outcome FromChild(const SaveScene& scene, const ChildResult& child) {
    if (!child.ran) return {false, child.skipReason, {}};
    return {true, "", Observe(scene, child.output)};
}

}  // namespace

std::function<Outcome(SaveScene&)> ThroughSeam(std::vector<Fault> faults) {
    return [faults](SaveScene& scene) {
        TargetedIo io(scene.backupDir, faults);
        const std::string error = scene.Save(io);
        return Outcome{true, "", Observe(scene, error)};
    };
}

std::function<Outcome(SaveScene&)> ThroughSeamAsNobody(std::vector<Fault> faults) {
    return [faults](SaveScene& scene) {
        const ChildResult child = RunAsNobody([&] {
            TargetedIo io(scene.backupDir, faults);
            return scene.Save(io);
        });
        return FromChild(scene, child);
    };
}

std::function<Outcome(SaveScene&)> KilledBy(Fault fault) {
    return [fault](SaveScene& scene) {
        const KilledChild child = RunUntilKilled([&] {
            TargetedIo io(scene.backupDir, {fault});
            return scene.Save(io);
        });
        if (!child.ran) return Outcome{false, child.skipReason, {}};
        return Outcome{true, "", Observe(scene, child.ending)};
    };
}

std::function<Outcome(SaveScene&)> UnderFileSizeLimit(off_t limit) {
    return [limit](SaveScene& scene) {
        return FromChild(scene, RunWithFileSizeLimit(limit, [&] { return scene.Save(SystemFileIo()); }));
    };
}

std::function<Outcome(SaveScene&)> OnSmallTmpfs(std::function<std::string(const SaveScene&)> folderOf,
                                                std::size_t sizeBytes) {
    return [folderOf, sizeBytes](SaveScene& scene) {
        const ChildResult child = RunOnSmallDisk(folderOf(scene), sizeBytes, [&] {
            // The new file system hides the folder's files; the edited file must be on it as it was.
            if (scene.iniPath.rfind(folderOf(scene), 0) == 0) WriteBytes(scene.iniPath, scene.oldBytes);
            return Observe(scene, scene.Save(SystemFileIo())).ToText();
        });
        if (!child.ran) return Outcome{false, child.skipReason, {}};
        return Outcome{true, "", Observation::FromText(child.output)};
    };
}
