/*
 * Shows a TrackBar to assistive tools as a slider whose value is the setting's stored value at
 * each position, not the raw position. ValueAt maps positions through StoredValue when the bar has
 * a setting and passes them through otherwise; the text, current, minimum and maximum values all
 * go through it. setCurrentValue maps a requested value back with PositionShowingValue, clamps it
 * to the bar's range and applies it with setValue, so the bar treats the change as the user's.
 */
#include "ui/window/track_bar_accessible.h"

#include <algorithm>

#include "settings/settings_table.h"
#include "ui/window/track_bar.h"

TrackBarAccessible::TrackBarAccessible(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

TrackBar* TrackBarAccessible::Bar() const { return static_cast<TrackBar*>(widget()); }

int TrackBarAccessible::ValueAt(int position) const {
    const SettingInfo* setting = Bar()->Setting();
    return setting ? StoredValue(*setting, position) : position;
}

void* TrackBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TrackBarAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return QString::number(ValueAt(Bar()->value()));
    return QAccessibleWidget::text(kind);
}

QVariant TrackBarAccessible::currentValue() const { return ValueAt(Bar()->value()); }
QVariant TrackBarAccessible::maximumValue() const { return ValueAt(Bar()->maximum()); }
QVariant TrackBarAccessible::minimumValue() const { return ValueAt(Bar()->minimum()); }
QVariant TrackBarAccessible::minimumStepSize() const { return 1; }

void TrackBarAccessible::setCurrentValue(const QVariant& value) {
    TrackBar* bar = Bar();
    bool isNumber = false;
    const int wanted = value.toInt(&isNumber);
    // Input that does not convert to an int is ignored, and the bar stays where it is.
    if (!isNumber) return;
    const SettingInfo* setting = bar->Setting();
    const int position = setting ? PositionShowingValue(*setting, wanted, bar->value()) : wanted;
    // setValue, not SetPosition: a change from outside the program is the user's, and its handler runs.
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

int PositionShowingValue(const SettingInfo& setting, int value, int currentPosition) {
    const int position = TrackPosition(setting, value);  // the highest position whose value is not above
    // If positions stored 1, 2, 4, 8 and the bar showed 2, asking for 3 gives the position of 2;
    // the value rises and 2 < 3, so the result is the position of 4. Asking for 3 from 8 stays on
    // the position of 2.
    const bool upwards = value > StoredValue(setting, currentPosition);
    if (upwards && StoredValue(setting, position) < value && position < setting.trackMax) return position + 1;
    return position;
}

QAccessibleInterface* CreateTrackBarAccessible(const QString& className, QObject* object) {
    // The class name check turns away every other class before the cast.
    if (className != QLatin1String(TrackBar::staticMetaObject.className())) return nullptr;
    auto* bar = qobject_cast<TrackBar*>(object);
    return bar ? new TrackBarAccessible(bar) : nullptr;
}
