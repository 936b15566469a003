#pragma once

#include <algorithm>
#include <functional>

#include "settings/controls.h"

// Controls without a screen that behave as the window's do: a changed state runs the handler
// before the setter returns, the same state runs nothing.

class HeadlessControl : public IControl {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

class HeadlessCheckBox : public ICheckBox {
public:
    std::function<void()> onClick;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Checked() const override { return checked_; }
    void SetChecked(bool checked) override {
        if (checked == checked_) return;
        checked_ = checked;
        if (onClick) onClick();
    }
    // Back to the state after window creation, running nothing, so each timed reading is a first one.
    void Reset() {
        checked_ = false;
        enabled_ = true;
    }

private:
    bool enabled_ = true;
    bool checked_ = false;
};

class HeadlessTrackBar : public ITrackBar {
public:
    HeadlessTrackBar(int min, int max) : min_(min), max_(max) {}
    std::function<void()> onChange;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    int Min() const override { return min_; }
    int Max() const override { return max_; }
    int Position() const override { return position_; }
    void SetPosition(int position) override {
        position = std::clamp(position, min_, max_);
        if (position == position_) return;
        position_ = position;
        if (onChange) onChange();
    }
    void Reset() {
        position_ = 0;
        enabled_ = true;
    }

private:
    int min_, max_;
    int position_ = 0;
    bool enabled_ = true;
};
