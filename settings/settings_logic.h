#pragma once

#include <array>

#include "settings/controls.h"
#include "lines/line_list.h"
#include "settings/settings_table.h"

// One setting's control, label and valid flag, as the window holds them.
struct SettingControls {
    bool* valid = nullptr;
    ICheckBox* checkBox = nullptr;  // switches
    ITrackBar* trackBar = nullptr;  // levels
    IControl* label = nullptr;      // levels
};

// The parts of the window that reading and writing the settings touch.
struct SettingsForm {
    TStrings& text;      // the document
    TStrings& messages;  // one line per unreadable setting
    IControl& saveButton;
    std::array<SettingControls, kSettingCount> rows;  // in kSettings order
};

// Brings the controls and flags in line with the text, in table order; ends quietly on any failure and enables Save.
void ReadSettings(SettingsForm& form) noexcept;

// The change handler of setting `index`: rewrites its line from its control while its flag is true.
void WriteSetting(SettingsForm& form, int index);
