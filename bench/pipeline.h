#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <utility>

#include "files/file_commands.h"
#include "lines/exceptions.h"
#include "support/headless_file_window.h"

// The system's platform, with the program taken to lie in another folder: Options.ini and the Backup folder go
// there and never beside the real build.
class RelocatedPlatform : public SystemPlatform {
public:
    explicit RelocatedPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string ExecutablePath() const override { return folder_ + "/prismvale"; }

private:
    std::string folder_;
};

// The program's whole work on one file, without a window: the Load command, the reading of the 28 settings,
// unticking Bloom, then beforeSave, then the Save command with its backup. The program is taken to lie in
// folder. Gives the exit status: 0, or 1 once the reason was told on the standard error as the program's.
inline int RunPipeline(const std::string& program, const std::string& folder, const std::string& file,
                       const std::function<void()>& beforeSave = [] {}) {
    try {
        const RelocatedPlatform platform(folder);
        HeadlessFileWindow window;
        window.SetProgramFolder(folder + "/");
        window.choices = {file};
        LoadCommand(window, platform);
        window.settings.CheckBox("Bloom").SetChecked(false);
        beforeSave();
        SaveCommand(window, platform);
    } catch (const Exception& e) {
        std::cerr << program << ": " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
