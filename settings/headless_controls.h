#pragma once

// The 28 setting controls without a display, behaving as the window's do: a state set from code that
// differs from the current one runs the change handler before the setter returns; the same state runs
// nothing. The program's script commands (--get, --set) read and change the settings through them, and the
// tests, the fuzz targets and the benchmarks use them wherever they need the settings logic without Qt.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "settings/controls.h"
#include "lines/line_list.h"
#include "settings/settings_logic.h"
#include "settings/settings_table.h"

class HeadlessControl final : public IControl {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

class HeadlessCheckBox final : public ICheckBox {
public:
    std::function<void()> OnClick;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override {
        if (checked == checked_) return;
        checked_ = checked;
        if (OnClick) OnClick();
    }
    // Back to the state of a new window, running nothing.
    void Reset() {
        checked_ = false;
        enabled_ = true;
    }

private:
    bool enabled_ = true;
    bool checked_ = false;
};

class HeadlessTrackBar final : public ITrackBar {
public:
    HeadlessTrackBar(int min, int max) : min_(min), max_(max) {}
    std::function<void()> OnChange;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Min() const override { return min_; }
    int Max() const override { return max_; }
    int Position() const override { return position_; }
    void SetPosition(int position) override {
        position = std::clamp(position, min_, max_);
        if (position == position_) return;
        position_ = position;
        if (OnChange) OnChange();
    }
    // A user's scroll step: the handler runs even when the position stays where it was.
    void UserScrollTo(int position) {
        position_ = std::clamp(position, min_, max_);
        if (OnChange) OnChange();
    }
    // Back to the state of a new window, running nothing.
    void Reset() {
        position_ = 0;
        enabled_ = true;
    }

private:
    int min_, max_;
    int position_ = 0;
    bool enabled_ = true;
};

// One control per setting, wired to the real change handlers as the window wires its own; the document,
// the message list and Save belong to the caller.
class HeadlessSettingControls {
public:
    // Each level's track bar range (Min, Max) in table order; the entries of switches are unused.
    using Ranges = std::array<std::pair<int, int>, kSettingCount>;

    static Ranges TableRanges() {
        Ranges ranges{};
        for (std::size_t i = 0; i < kSettingCount; ++i) ranges[i] = {kSettings[i].trackMin, kSettings[i].trackMax};
        return ranges;
    }

    HeadlessSettingControls(TStrings& text, TStrings& messages, IControl& saveButton,
                            const Ranges& ranges = TableRanges())
        : form{text, messages, saveButton, {}} {
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            const int index = static_cast<int>(i);
            SettingControls& row = form.rows[i];
            row.valid = &valid[i];
            if (kSettings[i].kind == SettingKind::Switch) {
                checkBoxes_[i] = std::make_unique<HeadlessCheckBox>();
                checkBoxes_[i]->OnClick = [this, index] { WriteSetting(form, index); };
                row.checkBox = checkBoxes_[i].get();
            } else {
                trackBars_[i] = std::make_unique<HeadlessTrackBar>(ranges[i].first, ranges[i].second);
                trackBars_[i]->OnChange = [this, index] { WriteSetting(form, index); };
                row.trackBar = trackBars_[i].get();
                row.label = &labels_[i];
            }
        }
    }
    HeadlessSettingControls(const HeadlessSettingControls&) = delete;
    HeadlessSettingControls& operator=(const HeadlessSettingControls&) = delete;

    HeadlessCheckBox& CheckBox(std::size_t index) { return *Present(checkBoxes_.at(index)); }
    HeadlessTrackBar& TrackBar(std::size_t index) { return *Present(trackBars_.at(index)); }
    HeadlessControl& Label(std::size_t index) { return labels_.at(index); }
    HeadlessCheckBox& CheckBox(std::string_view name) { return CheckBox(IndexOf(name)); }
    HeadlessTrackBar& TrackBar(std::string_view name) { return TrackBar(IndexOf(name)); }
    HeadlessControl& Label(std::string_view name) { return Label(IndexOf(name)); }
    bool Valid(std::string_view name) const { return valid.at(IndexOf(name)); }

    // Every control and flag as in a new window; the texts stay.
    void Reset() {
        valid.fill(false);
        for (auto& box : checkBoxes_)
            if (box) box->Reset();
        for (auto& bar : trackBars_)
            if (bar) bar->Reset();
        for (auto& label : labels_) label.SetEnabled(true);
        form.saveButton.SetEnabled(false);
    }

    SettingsForm form;
    std::array<bool, kSettingCount> valid{};

private:
    static std::size_t IndexOf(std::string_view name) {
        const int index = SettingIndex(name);
        if (index < 0) throw std::invalid_argument("no such setting");
        return static_cast<std::size_t>(index);
    }
    template <class T>
    static T* Present(const std::unique_ptr<T>& control) {
        if (!control) throw std::invalid_argument("the setting has no control of that kind");
        return control.get();
    }

    std::array<std::unique_ptr<HeadlessCheckBox>, kSettingCount> checkBoxes_;
    std::array<std::unique_ptr<HeadlessTrackBar>, kSettingCount> trackBars_;
    std::array<HeadlessControl, kSettingCount> labels_;
};
