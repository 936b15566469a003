#pragma once

#include <string>

#include "files/file_window.h"
#include "settings/headless_controls.h"

// The main window as the file commands and the settings logic see it, without a display: the document, the
// message list, Save and the 28 controls wired to the real change handlers, as a new window has them. A script
// command reads, changes and saves a file through it exactly as the window would.
class ScriptWindow final : public FileWindow {
public:
    ScriptWindow();

    void SetProgramFolder(const std::string& folder) override { programFolder_ = folder; }
    const std::string& ProgramFolder() const override { return programFolder_; }
    void SetFilePlaces(const ProgramFilePlaces& places) override { places_ = places; }
    ProgramFilePlaces FilePlaces() const override { return places_; }
    // Makes lines the document for the file at path and reads its settings into the controls.
    void ShowDocument(const std::string& path, TStrings&& lines, const std::string& statusText) override;
    // Makes lines the document for the file at path as they are, reading no settings: Save then writes them
    // unchanged.
    void TakeDocument(const std::string& path, TStrings&& lines);
    const std::string& DocumentPath() const override { return documentPath_; }
    const TStrings& Document() const override { return document_; }
    // A script names its files itself: there is nothing to choose.
    void SetChoiceFolder(const std::string&) override {}
    std::optional<std::string> ChooseFile() override { return std::nullopt; }

    HeadlessSettingControls& Controls() { return controls_; }
    const TStrings& Messages() const { return messages_; }

private:
    TStringList document_;
    TStringList messages_;
    HeadlessControl saveButton_;
    HeadlessSettingControls controls_;
    std::string programFolder_;
    std::string documentPath_;
    ProgramFilePlaces places_;
};
