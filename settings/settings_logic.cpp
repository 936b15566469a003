#include "settings/settings_logic.h"

#include <string_view>
#include <vector>

#include "lines/text_helpers.h"

namespace {

// The flag is set before the box changes, so a box ticked by reading rewrites its line at once.
void ReadSwitch(SettingsForm& form, const SettingInfo& setting, SettingControls& row) {
    const std::string value = form.text.Values(setting.key);
    const bool on = AnsiCompareText(value, "true") == 0;
    if (on || AnsiCompareText(value, "false") == 0) {
        *row.valid = true;
        row.checkBox->SetChecked(on);
        row.checkBox->SetEnabled(true);
    } else {
        *row.valid = false;
        row.checkBox->SetChecked(false);
        form.messages.Add(DefectMessage(setting));
        row.checkBox->SetEnabled(false);
    }
}

// The flag is set after the position, so a first reading never rewrites a level line.
void ReadLevel(SettingsForm& form, const SettingInfo& setting, SettingControls& row) {
    const int number = StrToIntDef(form.text.Values(setting.key), -255);
    if (number >= setting.acceptedMin && number <= setting.acceptedMax) {
        row.trackBar->SetEnabled(true);
        row.label->SetEnabled(true);
        row.trackBar->SetPosition(TrackPosition(setting, number));
        *row.valid = true;
    } else {
        row.trackBar->SetEnabled(false);
        *row.valid = false;
        row.label->SetEnabled(false);
        form.messages.Add(DefectMessage(setting));
    }
}

}  // namespace

void ReadSettings(SettingsForm& form) noexcept {
    try {
        // One pass over the lines finds all the keys; the readings and rewrites below then scan nothing.
        static const std::vector<std::string_view> keys = [] {
            std::vector<std::string_view> all;
            for (const SettingInfo& setting : kSettings) all.push_back(setting.key);
            return all;
        }();
        form.text.IndexNames(keys);
        for (int i = 0; i < kSettingCount; ++i) {
            const SettingInfo& setting = kSettings[static_cast<std::size_t>(i)];
            SettingControls& row = form.rows[static_cast<std::size_t>(i)];
            if (setting.kind == SettingKind::Switch)
                ReadSwitch(form, setting, row);
            else
                ReadLevel(form, setting, row);
        }
    } catch (...) {
        // A reading that fails part way leaves the remaining rows as the previous reading left them.
    }
    try {
        form.saveButton.SetEnabled(true);
    } catch (...) {
    }
}

void WriteSetting(SettingsForm& form, int index) {
    const SettingInfo& setting = kSettings.at(static_cast<std::size_t>(index));
    const SettingControls& row = form.rows[static_cast<std::size_t>(index)];
    if (!*row.valid) return;
    if (setting.kind == SettingKind::Switch) {
        form.text.SetValues(setting.key, row.checkBox->Checked() ? "TRUE" : "FALSE");
        return;
    }
    form.text.SetValues(setting.key, IntToStr(StoredValue(setting, row.trackBar->Position())));
}
