#include "bench/headless_window.h"

#include <stdexcept>

HeadlessWindow::HeadlessWindow(TStrings& document)
    : document_(document), form_{document_, messages_, saveButton_, {}} {
    saveButton_.SetEnabled(false);
    for (int i = 0; i < kSettingCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const SettingInfo& setting = kSettings[at];
        SettingControls& row = form_.rows[at];
        row.valid = &valid_[at];
        if (setting.kind == SettingKind::Switch) {
            checkBoxes_[at] = std::make_unique<HeadlessCheckBox>();
            checkBoxes_[at]->onClick = [this, i] { WriteSetting(form_, i); };
            row.checkBox = checkBoxes_[at].get();
        } else {
            trackBars_[at] = std::make_unique<HeadlessTrackBar>(setting.trackMin, setting.trackMax);
            trackBars_[at]->onChange = [this, i] { WriteSetting(form_, i); };
            row.trackBar = trackBars_[at].get();
            row.label = &labels_[at];
        }
    }
}

HeadlessCheckBox& HeadlessWindow::CheckBox(std::string_view name) {
    const int index = SettingIndex(name);
    if (index < 0 || !checkBoxes_[static_cast<std::size_t>(index)]) throw std::invalid_argument("no such check box");
    return *checkBoxes_[static_cast<std::size_t>(index)];
}

void HeadlessWindow::ResetControls() {
    valid_.fill(false);
    for (auto& box : checkBoxes_)
        if (box) box->Reset();
    for (auto& bar : trackBars_)
        if (bar) bar->Reset();
    for (auto& label : labels_) label.SetEnabled(true);
    saveButton_.SetEnabled(false);
}
