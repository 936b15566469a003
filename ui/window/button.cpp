#include "ui/window/button.h"

#include "ui/shell/event_guard.h"

Button::Button(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);  // neither button is the window's default button
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { RunUserEvent(OnClick); });
}
