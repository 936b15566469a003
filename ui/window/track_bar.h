#pragma once

#include <QSlider>

#include <functional>

#include "settings/controls.h"

struct SettingInfo;

// A setting's track bar (TTrackBar): horizontal, ticks below the track, arrow keys step 1, page keys 2.
// The widget holds the only copy of the position. OnChange runs:
// - from code: nested in SetPosition, called directly, when the clamped position differs from the current
//   one (so its exceptions reach the caller);
// - from the user: exactly once for every scroll action (arrow, page, Home or End key, drag step, wheel
//   step, groove click and its auto-repeat), after the position is applied, also when the position stayed
//   where it was; through the event guard.
class TrackBar final : public QSlider, public ITrackBar {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    std::function<void()> OnChange;

    // The setting whose value the bar shows; assistive tools are told that value rather than the position.
    void SetSetting(const SettingInfo* setting) { setting_ = setting; }
    const SettingInfo* Setting() const { return setting_; }

    int Min() const override { return minimum(); }
    int Max() const override { return maximum(); }
    int Position() const override { return value(); }
    void SetPosition(int position) override;
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }

    // The tick interval for a range painted along `span` pixels: 1 where every position gets a tick at
    // least kMinTickSpacing pixels from the next, else the least step that keeps them that far apart.
    static int TickIntervalFor(int minimum, int maximum, int span);
    static constexpr int kMinTickSpacing = 3;

    // The pixel offsets of the ticks from the left edge, as painted.
    QList<int> TickPositions() const;
    // Where the handle stands now.
    QRect HandleRect() const;

protected:
    void sliderChange(SliderChange change) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ActionTriggered(int action);
    void FireUserChange();
    void UpdateTickInterval();
    int TickSpan() const;

    const SettingInfo* setting_ = nullptr;
    bool settingFromCode_ = false;
    bool actionPending_ = false;
};
