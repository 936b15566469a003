/*
 * Routes every check state change to OnClick. User toggles arrive as Qt's toggled signal and pass
 * through the event guard. SetChecked blocks that signal and calls OnClick directly instead.
 */
#include "ui/window/check_box.h"

#include <QSignalBlocker>

#include "ui/shell/event_guard.h"

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
    setTristate(false);
    connect(this, &QAbstractButton::toggled, this, &CheckBox::StateChangedByUser);
}

void CheckBox::SetCaption(const QString& caption) {
    setText(caption);
    if (sizeHint().width() > width()) resize(sizeHint().width(), height());
}

void CheckBox::SetChecked(bool checked) {
    // Setting the state it already has returns before OnClick, so repeating a value never runs the
    // handler twice.
    if (checked == isChecked()) return;
    {
        const QSignalBlocker noSignal(this);  // no toggled signal: the handler is called below, not by Qt
        setChecked(checked);
    }
    if (OnClick) OnClick();
}

void CheckBox::StateChangedByUser() { RunUserEvent(OnClick); }
