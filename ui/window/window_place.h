#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for a window's frame that lies at `frame`: unchanged where the frame lies inside
// `available`, else moved along each axis by the least amount that brings it inside. A frame wider or
// taller than the area is aligned with the area's left or top edge, so its title bar stays in reach.
QPoint FittedTopLeft(const QRect& frame, const QRect& available);

// Keeps a window's frame within its screen's available area, moving it (never resizing it) when it is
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
