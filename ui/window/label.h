#pragma once

#include <QLabel>

#include <optional>

#include "settings/controls.h"

// A label (TLabel) that sizes itself to its caption in one row of fixed height. It stays where it was put, unless
// a face wider than the design's would carry its caption past its parent's right edge: then it stands the least
// to the left that keeps the caption inside (never past the left edge), for as long as the parent is that narrow.
class Label final : public QLabel, public IControl {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    // Sets the caption and widens or narrows the label to fit it; the height stays.
    void SetCaption(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }

private:
    void KeepInsideParent();

    std::optional<int> placedLeft_;  // where it was put, taken at its first caption
};
