#pragma once

#include <optional>
#include <string>

#include "settings/line_list.h"

// What the file commands need of the main window. Paths are the file system's own bytes.
class FileWindow {
public:
    virtual TStrings& DocumentLines() = 0;  // the lines of the text pane
    virtual std::string& IniFileNameField() = 0;
    virtual std::string& ExeDirField() = 0;
    virtual void SetRunningFromCaption(const std::string& text) = 0;  // the hidden label
    virtual void SetStatusText(const std::string& path) = 0;           // the status bar's one panel
    virtual void SetDialogInitialDir(const std::string& folder) = 0;
    // Runs the open dialog; the chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<std::string> ExecuteOpenDialog() = 0;
    virtual void ParseSettings() = 0;

protected:
    ~FileWindow() = default;
};
