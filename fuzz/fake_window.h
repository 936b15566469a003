#pragma once

// The settings part of the window with controls that behave as the real ones do: a state set from
// code that differs from the current one runs the change handler before the setter returns.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include "settings/controls.h"
#include "settings/line_list.h"
#include "settings/settings_logic.h"
#include "settings/settings_table.h"

class FakeControl final : public IControl {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

class FakeCheckBox final : public ICheckBox {
public:
    std::function<void()> onClick;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override {
        if (checked == checked_) return;
        checked_ = checked;
        onClick();
    }

private:
    bool enabled_ = true;
    bool checked_ = false;
};

class FakeTrackBar final : public ITrackBar {
public:
    std::function<void()> onChange;
    int min = 0;
    int max = 0;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Min() const override { return min; }
    int Max() const override { return max; }
    int Position() const override { return position_; }
    void SetPosition(int position) override {
        position = std::clamp(position, min, max);
        if (position == position_) return;
        position_ = position;
        onChange();
    }

private:
    bool enabled_ = true;
    int position_ = 0;
};

// Starts as a new window does: flags false, boxes unticked, bars at 0, everything enabled but Save.
struct FakeWindow {
    TStringList text;
    TStringList messages;
    FakeControl saveButton;
    std::array<bool, kSettingCount> valid{};
    std::array<FakeCheckBox, kSettingCount> boxes;
    std::array<FakeTrackBar, kSettingCount> bars;
    std::array<FakeControl, kSettingCount> labels;
    SettingsForm form{text, messages, saveButton, {}};

    // trackRanges: each level's track bar Min and Max, in table order; switches' entries unused.
    explicit FakeWindow(const std::array<std::pair<int, int>, kSettingCount>& trackRanges) {
        saveButton.SetEnabled(false);
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            const int index = static_cast<int>(i);
            SettingControls& row = form.rows[i];
            row.valid = &valid[i];
            if (kSettings[i].kind == SettingKind::Switch) {
                boxes[i].onClick = [this, index] { WriteSetting(form, index); };
                row.checkBox = &boxes[i];
            } else {
                bars[i].min = trackRanges[i].first;
                bars[i].max = trackRanges[i].second;
                bars[i].onChange = [this, index] { WriteSetting(form, index); };
                row.trackBar = &bars[i];
                row.label = &labels[i];
            }
        }
    }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;
};
