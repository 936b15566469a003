#pragma once

#include <QObject>
#include <QString>

class QWidget;
struct SettingInfo;

// What a setting control tells assistive tools as its description: its hint (its tool tip) while it is
// enabled; while reading has disabled it, that the file's line for its key is missing or defective, the
// one reason reading disables a control. It follows every change of the control's enabled state.
class SettingDescription final : public QObject {
    Q_OBJECT
public:
    // Watches control and is owned by it.
    SettingDescription(QWidget* control, const SettingInfo& setting);

    // The description of a disabled control of setting.
    static QString WhenDisabled(const SettingInfo& setting);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    QString whenDisabled_;
};
