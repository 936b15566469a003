#pragma once

#include <optional>
#include <string>

#include "files/program_files.h"
#include "lines/line_list.h"

// What the file commands ask of the main window, as actions. Paths are the file system's own bytes.
class FileWindow {
public:
    // Takes the program's own folder, ending with a separator, as the window's ExeDir.
    virtual void SetProgramFolder(const std::string& folder) = 0;
    // The program's own folder as last set; empty before.
    virtual const std::string& ProgramFolder() const = 0;
    // Takes where Options.ini and the backups go, decided at start.
    virtual void SetFilePlaces(const ProgramFilePlaces& places) = 0;
    // Where they go: as set, or beside the program's folder while nothing was set.
    virtual ProgramFilePlaces FilePlaces() const = 0;

    // Makes lines the document shown for the file at path (the window's IniFileName), puts statusText into
    // the status bar and reads the document's settings.
    virtual void ShowDocument(const std::string& path, TStrings&& lines, const std::string& statusText) = 0;
    // The path of the document being edited; empty until one is shown.
    virtual const std::string& DocumentPath() const = 0;
    // The document's lines as they stand now, edits included.
    virtual const TStrings& Document() const = 0;

    // Sets the folder that the next choice of a file starts in.
    virtual void SetChoiceFolder(const std::string& folder) = 0;
    // Lets the user choose a file: its full path, or nothing when the user cancelled.
    virtual std::optional<std::string> ChooseFile() = 0;

protected:
    ~FileWindow() = default;
};
