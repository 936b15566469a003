#pragma once

#include <QLabel>

#include "settings/controls.h"

// A label (TLabel) that sizes itself to its caption in one row of fixed height.
class Label final : public QLabel, public IControl {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // Sets the caption and widens or narrows the label to fit it; the height stays.
    void SetCaption(const QString& caption);

    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }
};
