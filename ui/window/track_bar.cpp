#include "ui/window/track_bar.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>
#include <cstdint>

#include "ui/shell/event_guard.h"
#include "ui/window/track_bar_accessible.h"

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Assistive tools meet every track bar through its own interface, installed before the first is asked for.
    static const bool accessibleInstalled = (QAccessible::installFactory(&CreateTrackBarAccessible), true);
    (void)accessibleInstalled;
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(2);
    setTracking(true);
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::ActionTriggered);
}

void TrackBar::SetPosition(int position) {
    position = std::clamp(position, minimum(), maximum());
    if (position == value()) return;
    settingFromCode_ = true;
    setValue(position);
    settingFromCode_ = false;
    if (OnChange) OnChange();
}

// QAbstractSlider::triggerAction announces the action before it applies the position with setValue.
// The action is remembered here and run by sliderChange once the new position is in place; an action that
// leaves the position where it was never reaches sliderChange and runs when its event has been handled.
void TrackBar::ActionTriggered(int action) {
    if (action != SliderNoAction) actionPending_ = true;
}

void TrackBar::sliderChange(SliderChange change) {
    QSlider::sliderChange(change);
    if (change == SliderRangeChange) UpdateTickInterval();
    // Any change of position that code did not make through SetPosition is the user's (an action, or an
    // assistive tool setting the value).
    if (change == SliderValueChange && !settingFromCode_) FireUserChange();
}

bool TrackBar::event(QEvent* event) {
    const bool handled = QSlider::event(event);
    if (actionPending_) FireUserChange();
    return handled;
}

void TrackBar::FireUserChange() {
    actionPending_ = false;
    RunUserEvent(OnChange, [this] {
        // The box's modal loop must not keep delivering an auto-repeat that fails each time.
        setRepeatAction(SliderNoAction);
        setSliderDown(false);
    });
}

int TrackBar::TickIntervalFor(int minimum, int maximum, int span) {
    const std::int64_t range = std::int64_t{maximum} - minimum;
    if (range <= 0 || span <= 0) return 1;
    // Least interval i with i * span / range >= kMinTickSpacing.
    const std::int64_t interval = (range * kMinTickSpacing + span - 1) / span;
    return static_cast<int>(std::clamp<std::int64_t>(interval, 1, INT32_MAX));
}

int TrackBar::TickSpan() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return width() - style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
}

void TrackBar::UpdateTickInterval() {
    const int interval = TickIntervalFor(minimum(), maximum(), TickSpan());
    if (interval != tickInterval()) setTickInterval(interval);
}

void TrackBar::resizeEvent(QResizeEvent* event) {
    QSlider::resizeEvent(event);
    UpdateTickInterval();
}

QRect TrackBar::HandleRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QList<int> TrackBar::TickPositions() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const int length = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    const int span = width() - length;
    const std::int64_t interval = std::max(1, tickInterval());
    QList<int> positions;
    // Ticks at minimum, minimum + interval, ... and always one at the maximum; 64-bit so a range that ends
    // at INT_MAX does not overflow.
    for (std::int64_t v = minimum(); v <= maximum(); v += interval) {
        if (v != maximum() && maximum() - v < interval && interval > 1 &&
            QStyle::sliderPositionFromValue(minimum(), maximum(), maximum(), span) -
                    QStyle::sliderPositionFromValue(minimum(), maximum(), static_cast<int>(v), span) <
                kMinTickSpacing) {
            break;  // too close to the tick at the maximum
        }
        positions.append(QStyle::sliderPositionFromValue(minimum(), maximum(), static_cast<int>(v), span) +
                         length / 2);
    }
    const int last = QStyle::sliderPositionFromValue(minimum(), maximum(), maximum(), span) + length / 2;
    if (positions.isEmpty() || positions.last() != last) positions.append(last);
    return positions;
}

// The style paints the groove and the handle where they stand with ticks below; the ticks themselves are
// painted here, with the interval that fits the width, since a style's own loop visits every position
// (2,147,483,648 of them for a range of 0 to 2,147,483,647) or none when the maximum is INT_MAX.
void TrackBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, option);

    // Short marks just below the handle, a longer one at each end, as a track bar draws them.
    const QRect handle = HandleRect();
    const int top = std::min(handle.bottom() + 3, rect().bottom() - 4);
    QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    colour.setAlpha(isEnabled() ? 160 : 90);
    painter.setPen(colour);
    const QList<int> ticks = TickPositions();
    for (int i = 0; i < ticks.size(); ++i) {
        const bool end = i == 0 || i == ticks.size() - 1;
        painter.drawLine(ticks[i], top, ticks[i], top + (end ? 4 : 2));
    }
}
