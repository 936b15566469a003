#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "settings/controls.h"
#include "settings/line_list.h"
#include "settings/settings_logic.h"

// Controls without a display that behave as the window's do: a changed state runs the handler before the
// setter returns. Shared by the tests of the settings model and of the file commands.

class FakeControl : public IControl {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

class FakeCheckBox : public ICheckBox {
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

private:
    bool enabled_ = true;
    bool checked_ = false;
};

class FakeTrackBar : public ITrackBar {
public:
    FakeTrackBar(int min, int max) : min_(min), max_(max) {}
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
    // A user's scroll step: the handler runs even when the position stays.
    void UserScrollTo(int position) {
        position_ = std::clamp(position, min_, max_);
        if (OnChange) OnChange();
    }

private:
    int min_, max_;
    int position_ = 0;
    bool enabled_ = true;
};

// The window's settings part: the document, the message pane, Save, and one control per setting.
struct FakeSettingsWindow {
    TStringList text;
    TStringList messages;
    FakeControl saveButton;
    std::array<bool, kSettingCount> valid{};
    std::array<std::unique_ptr<FakeCheckBox>, kSettingCount> checkBoxes;
    std::array<std::unique_ptr<FakeTrackBar>, kSettingCount> trackBars;
    std::array<FakeControl, kSettingCount> labels;
    SettingsForm form{text, messages, saveButton, {}};

    FakeSettingsWindow() {
        saveButton.SetEnabled(false);
        for (int i = 0; i < kSettingCount; ++i) {
            const SettingInfo& s = kSettings[static_cast<std::size_t>(i)];
            SettingControls& row = form.rows[static_cast<std::size_t>(i)];
            row.valid = &valid[static_cast<std::size_t>(i)];
            if (s.kind == SettingKind::Switch) {
                checkBoxes[static_cast<std::size_t>(i)] = std::make_unique<FakeCheckBox>();
                checkBoxes[static_cast<std::size_t>(i)]->OnClick = [this, i] { WriteSetting(form, i); };
                row.checkBox = checkBoxes[static_cast<std::size_t>(i)].get();
            } else {
                trackBars[static_cast<std::size_t>(i)] = std::make_unique<FakeTrackBar>(s.trackMin, s.trackMax);
                trackBars[static_cast<std::size_t>(i)]->OnChange = [this, i] { WriteSetting(form, i); };
                row.trackBar = trackBars[static_cast<std::size_t>(i)].get();
                row.label = &labels[static_cast<std::size_t>(i)];
            }
        }
    }

    FakeCheckBox& CheckBox(std::string_view name) { return *checkBoxes.at(Index(name)); }
    FakeTrackBar& TrackBar(std::string_view name) { return *trackBars.at(Index(name)); }
    FakeControl& Label(std::string_view name) { return labels.at(Index(name)); }
    bool Valid(std::string_view name) const { return valid.at(Index(name)); }

    static std::size_t Index(std::string_view name) { return static_cast<std::size_t>(SettingIndex(name)); }
};
