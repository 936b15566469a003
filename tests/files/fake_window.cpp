/*
 * A fake main window for tests. Its open dialog records the folder it starts in and gives the
 * scripted answers in turn. Parsing runs the real settings reading and counts it, and State writes
 * out all visible state for comparisons.
 */
#include "fake_window.h"

std::optional<std::string> FakeWindow::ExecuteOpenDialog() {
    dialogStartFolders.push_back(dialogInitialDir);
    // An empty queue acts as a cancel.
    if (dialogAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

void FakeWindow::ParseSettings() {
    ++parseCount;
    ReadSettings(settings.form);
    // The hook runs after the reading, so it sees the controls and flags already updated.
    if (onParse) onParse();
}

std::string FakeWindow::State() const {
    std::string state = "document:\n" + document.Text() + "messages:\n" + messages.Text();
    state += "IniFileName: " + iniFileName + "\nExeDir: " + exeDir + "\nstatus: " + statusText;
    state += "\ndialog folder: " + dialogInitialDir + "\nsave enabled: " + (saveButton.Enabled() ? "yes" : "no");
    state += "\nparses: " + std::to_string(parseCount) + "\nflags: ";
    // One digit per flag, in table order.
    for (bool flag : settings.valid) state += flag ? '1' : '0';
    return state + "\n";
}
