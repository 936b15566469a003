#pragma once

#include <QCheckBox>

#include <functional>

#include "settings/controls.h"

// A setting's check box (TCheckBox). The widget holds the only copy of the checked state. OnClick runs
// whenever the state changes: called directly, nested in SetChecked, when code changes it (so its
// exceptions reach the caller), and through the event guard when the user (mouse, space key, an
// assistive tool) changes it.
class CheckBox final : public QCheckBox, public ICheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    std::function<void()> OnClick;

    // Sets the caption. Where the window's face is wider than the design's, the box widens to the caption's
    // need (it never narrows): nothing of the caption is cut off.
    void SetCaption(const QString& caption);

    bool Checked() const override { return isChecked(); }
    void SetChecked(bool checked) override;
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }

private:
    void StateChangedByUser();
};
