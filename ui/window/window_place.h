#pragma once

#include <QMargins>
#include <QObject>

#include "ui/shell/frame_size.h"

class QWidget;

// Keeps a window's frame within its screen's available area (the work area, without the desktop's panels),
// counted in the device pixels the frame is drawn in, moving it (never resizing it) when it is
// shown and when it is first exposed with other frame margins than before: a window manager adds the
// title bar and border only once the window is mapped. Moves the user makes are never undone, as the
// margins stay the same for them.
class KeepReachable final : public QObject {
    Q_OBJECT
public:
    // Watches window and is owned by it.
    explicit KeepReachable(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitWhenMarginsChanged();

    QWidget* window_;
    QMargins fittedWith_;
    bool fitted_ = false;
};
