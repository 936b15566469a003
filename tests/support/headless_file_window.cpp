/*
 * Showing a document records its path, status and lines, counts the parse and reads the settings
 * controls. Choosing a file answers from the scripted queue, and State prints all of this.
 */
#include "support/headless_file_window.h"

void HeadlessFileWindow::ShowDocument(const std::string& path, TStrings&& lines, const std::string& status) {
    iniFileName = path;
    statusText = status;
    document.Assign(std::move(lines));
    // Counted before the settings are read, so onParse sees the new count and the controls already
    // updated.
    ++parseCount;
    ReadSettings(settings.form);
    if (onParse) onParse();
}

std::optional<std::string> HeadlessFileWindow::ChooseFile() {
    // Recorded even when the queue is empty and the choice cancels.
    choiceStartFolders.push_back(choiceFolder);
    if (choices.empty()) return std::nullopt;
    std::optional<std::string> answer = choices.front();
    choices.pop_front();
    return answer;
}

std::string HeadlessFileWindow::State() const {
    std::string state = "document:\n" + document.Text() + "messages:\n" + messages.Text();
    state += "IniFileName: " + iniFileName + "\nExeDir: " + exeDir + "\nstatus: " + statusText;
    state += "\nchoice folder: " + choiceFolder + "\nsave enabled: " + (saveButton.Enabled() ? "yes" : "no");
    state += "\nparses: " + std::to_string(parseCount) + "\nflags: ";
    for (bool flag : settings.valid) state += flag ? '1' : '0';
    return state + "\n";
}
