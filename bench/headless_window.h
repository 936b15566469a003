#pragma once

#include <optional>
#include <string>

#include "files/file_window.h"
#include "settings/settings_logic.h"
#include "tests/support/headless_settings.h"

// The program's window without Qt Widgets: the document, the message list, the 28 controls wired to
// the real change handlers, and the fields the file commands use. The open dialog "picks" a fixed path.
class HeadlessWindow : public FileWindow {
public:
    explicit HeadlessWindow(TStrings& document);

    TStrings& DocumentLines() override { return document_; }
    std::string& IniFileNameField() override { return iniFileName_; }
    std::string& ExeDirField() override { return exeDir_; }
    void SetRunningFromCaption(const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    void SetDialogInitialDir(const std::string&) override {}
    std::optional<std::string> ExecuteOpenDialog() override { return dialogChoice; }
    void ParseSettings() override { ReadSettings(controls_.form); }

    HeadlessCheckBox& CheckBox(std::string_view name) { return controls_.CheckBox(name); }
    // Every control and flag as after window creation; the document and messages stay.
    void ResetControls() { controls_.Reset(); }

    std::optional<std::string> dialogChoice;

private:
    TStrings& document_;
    TStringList messages_;
    HeadlessControl saveButton_;
    HeadlessSettingControls controls_{document_, messages_, saveButton_};
    std::string iniFileName_;
    std::string exeDir_;
};
