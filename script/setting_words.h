#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_table.h"

// The words a script names the settings and their values with, over the table of the 28 settings.

// The index in kSettings of the setting a script names: by its key as the file writes it ("bSmoothFrameRate") or
// by its name ("SmoothFrameRate"), in any letter case, as the file's own lookup ignores case; -1 for another word.
int SettingOfWord(std::string_view word);

// What a script may set a setting to: for a switch the check box's state, for a level the track bar's position.
struct ControlState {
    bool checked = false;
    int position = 0;
};

// The state of the setting's control that shows value, as a user could give it: a switch takes "TRUE" or
// "FALSE" in any letter case, a level a whole decimal number that its track bar can stand for (MaxAnisotropy
// 0, 1, 2, 4, 8 or 16; the others within the track bar's range). Nothing for any other text.
std::optional<ControlState> StateOfValue(const SettingInfo& setting, std::string_view value);

// A whole decimal number with an optional leading "-", within int; nothing for anything else (no blanks, no
// "+", no hexadecimal form).
std::optional<int> WholeNumber(std::string_view text);
