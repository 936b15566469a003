#pragma once

#include <QPushButton>

#include <functional>

#include "settings/controls.h"

// A push button (TButton): OnClick runs through the event guard on every click.
class Button final : public QPushButton, public IControl {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    std::function<void()> OnClick;

    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }
};
