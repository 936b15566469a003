/*
 * The constructor wires the controls to this window's document, messages and Save button, and it
 * starts Save disabled. ShowDocument reads settings into the controls, while TakeDocument does
 * not.
 */
#include "script/script_window.h"

#include <utility>

ScriptWindow::ScriptWindow() : controls_(document_, messages_, saveButton_) { saveButton_.SetEnabled(false); }

void ScriptWindow::ShowDocument(const std::string& path, TStrings&& lines, const std::string&) {
    documentPath_ = path;
    document_.Assign(std::move(lines));
    ReadSettings(controls_.form);
}

void ScriptWindow::TakeDocument(const std::string& path, TStrings&& lines) {
    documentPath_ = path;
    document_.Assign(std::move(lines));
}
