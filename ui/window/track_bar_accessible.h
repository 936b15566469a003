#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TrackBar;
struct SettingInfo;

// A setting's track bar as assistive tools see it: a slider whose value is the value the file holds for its
// position, not the position itself (the anisotropy bar at its fourth position says 8, not 3). A value set
// by an assistive tool moves the bar as a user would, to the position showing that value; a value between two
// levels goes to the next level in the direction of the change.
class TrackBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TrackBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TrackBar* Bar() const;
    int ValueAt(int position) const;
};

// The position of a track bar for setting, now at currentPosition, that shows value (see above).
int PositionShowingValue(const SettingInfo& setting, int value, int currentPosition);

// Qt's accessibility factory for TrackBar; TrackBar installs it once.
QAccessibleInterface* CreateTrackBarAccessible(const QString& className, QObject* object);
