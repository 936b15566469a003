#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "files/file_window.h"
#include "settings/settings_logic.h"

// A control of the fake window: an enabled state only.
class FakeControl : public IControl {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

// A check box that runs its handler when code changes its state, as the real one does.
class FakeCheckBox : public ICheckBox {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override;
    std::function<void()> onClick;

private:
    bool enabled_ = true;
    bool checked_ = false;
};

// A track bar that clamps to its range and runs its handler when the position changes.
class FakeTrackBar : public ITrackBar {
public:
    FakeTrackBar(int min = 0, int max = 10) : min_(min), max_(max), position_(min) {}
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Min() const override { return min_; }
    int Max() const override { return max_; }
    int Position() const override { return position_; }
    void SetPosition(int position) override;
    std::function<void()> onChange;

private:
    bool enabled_ = true;
    int min_, max_, position_;
};

// The main window as the file commands see it, with the settings logic behind real-acting controls.
// The dialog gives the scripted answers in turn (nothing = the user cancels) and cancels when none is left.
class FakeWindow : public FileWindow {
public:
    FakeWindow();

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

    TStringList document;  // Memo1
    TStringList messages;  // Memo2
    std::string iniFileName, exeDir, runningFromCaption, statusText;
    std::string dialogInitialDir = "design folder";
    std::deque<std::optional<std::string>> dialogAnswers;
    std::vector<std::string> dialogStartFolders;  // the initial folder at each run of the dialog
    int parseCount = 0;
    std::function<void()> onParse;  // runs after each reading of the settings
    FakeControl saveButton;
    bool valid[kSettingCount] = {};

private:
    std::array<FakeCheckBox, kSettingCount> checkBoxes_;
    std::array<FakeTrackBar, kSettingCount> trackBars_;
    std::array<FakeControl, kSettingCount> labels_;
    SettingsForm form_;
};
