#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/file_window.h"
#include "support/fake_settings_window.h"

// The main window as the file commands see it, without a display: the document, the message list, Save and
// the 28 controls wired to the real change handlers. Each choice of a file gives the next scripted answer
// (nothing = the user cancels), and cancels when none is left.
class HeadlessFileWindow : public FileWindow {
public:
    void SetProgramFolder(const std::string& folder) override { exeDir = folder; }
    const std::string& ProgramFolder() const override { return exeDir; }
    void SetFilePlaces(const ProgramFilePlaces& decided) override { places = decided; }
    ProgramFilePlaces FilePlaces() const override { return places ? *places : BesideProgram(exeDir); }
    void ShowDocument(const std::string& path, TStrings&& lines, const std::string& statusText) override;
    const std::string& DocumentPath() const override { return iniFileName; }
    const TStrings& Document() const override { return document; }
    void SetChoiceFolder(const std::string& folder) override { choiceFolder = folder; }
    std::optional<std::string> ChooseFile() override;

    // Everything the user can see or the commands keep, one item a line, for before/after comparisons.
    std::string State() const;

    FakeSettingsWindow settings;
    TStringList& document = settings.text;      // Memo1
    TStringList& messages = settings.messages;  // Memo2
    HeadlessControl& saveButton = settings.saveButton;
    std::string iniFileName, exeDir, statusText;
    std::optional<ProgramFilePlaces> places;  // as decided at start; a window set up by hand has none
    std::string choiceFolder = "design folder";
    std::deque<std::optional<std::string>> choices;
    std::vector<std::string> choiceStartFolders;  // the starting folder of each choice
    int parseCount = 0;
    std::function<void()> onParse;  // runs after each reading of the settings
};
