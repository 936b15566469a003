#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "fake_settings_window.h"
#include "files/file_window.h"

// The main window as the file commands see it, with the settings logic behind real-acting controls.
// The dialog gives the scripted answers in turn (nothing = the user cancels) and cancels when none is left.
class FakeWindow : public FileWindow {
public:
    TStrings& DocumentLines() override { return document; }
    std::string& IniFileNameField() override { return iniFileName; }
    std::string& ExeDirField() override { return exeDir; }
    void SetRunningFromCaption(const std::string& text) override { runningFromCaption = text; }
    void SetStatusText(const std::string& path) override { statusText = path; }
    void SetDialogInitialDir(const std::string& folder) override { dialogInitialDir = folder; }
    std::optional<std::string> ExecuteOpenDialog() override;
    void ParseSettings() override;

    // Everything the user can see or the commands keep, one item a line, for before/after comparisons.
    std::string State() const;

    FakeSettingsWindow settings;
    TStringList& document = settings.text;      // Memo1
    TStringList& messages = settings.messages;  // Memo2
    std::string iniFileName, exeDir, runningFromCaption, statusText;
    std::string dialogInitialDir = "design folder";
    std::deque<std::optional<std::string>> dialogAnswers;
    std::vector<std::string> dialogStartFolders;  // the initial folder at each run of the dialog
    int parseCount = 0;
    std::function<void()> onParse;  // runs after each reading of the settings
    HeadlessControl& saveButton = settings.saveButton;
};
