#include "fake_window.h"

#include <algorithm>

void FakeCheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (onClick) onClick();
}

void FakeTrackBar::SetPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    if (onChange) onChange();
}

FakeWindow::FakeWindow() : form_{document, messages, saveButton, {}} {
    saveButton.SetEnabled(false);
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingInfo& setting = kSettings[static_cast<std::size_t>(i)];
        SettingControls& row = form_.rows[static_cast<std::size_t>(i)];
        row.valid = &valid[i];
        if (setting.kind == SettingKind::Switch) {
            row.checkBox = &checkBoxes_[static_cast<std::size_t>(i)];
            checkBoxes_[static_cast<std::size_t>(i)].onClick = [this, i] { WriteSetting(form_, i); };
        } else {
            trackBars_[static_cast<std::size_t>(i)] = FakeTrackBar(setting.trackMin, setting.trackMax);
            trackBars_[static_cast<std::size_t>(i)].onChange = [this, i] { WriteSetting(form_, i); };
            row.trackBar = &trackBars_[static_cast<std::size_t>(i)];
            row.label = &labels_[static_cast<std::size_t>(i)];
        }
    }
}

std::optional<std::string> FakeWindow::ExecuteOpenDialog() {
    dialogStartFolders.push_back(dialogInitialDir);
    if (dialogAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

void FakeWindow::ParseSettings() {
    ++parseCount;
    ReadSettings(form_);
    if (onParse) onParse();
}

std::string FakeWindow::State() const {
    std::string state = "document:\n" + document.Text() + "messages:\n" + messages.Text();
    state += "IniFileName: " + iniFileName + "\nExeDir: " + exeDir + "\nstatus: " + statusText;
    state += "\ndialog folder: " + dialogInitialDir + "\nsave enabled: " + (saveButton.Enabled() ? "yes" : "no");
    state += "\nparses: " + std::to_string(parseCount) + "\nflags: ";
    for (bool flag : valid) state += flag ? '1' : '0';
    return state + "\n";
}
