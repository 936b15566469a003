/*
 * Builds the disabled-state text once from the setting's key, then swaps the control's accessible
 * description on each enabled-state change. The filter never consumes an event, so the control
 * still handles all of them.
 */
#include "ui/window/setting_description.h"

#include <QEvent>
#include <QWidget>

#include "settings/settings_table.h"

SettingDescription::SettingDescription(QWidget* control, const SettingInfo& setting)
    : QObject(control), control_(control), whenDisabled_(WhenDisabled(setting)) {
    control->installEventFilter(this);
}

QString SettingDescription::WhenDisabled(const SettingInfo& setting) {
    // The key is read as Latin-1 with an explicit length, so it needs no terminating null.
    return QStringLiteral("Cannot be changed: the key %1 was not found in the file or its value is defective.")
        .arg(QString::fromLatin1(setting.key.data(), static_cast<qsizetype>(setting.key.size())));
}

bool SettingDescription::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_ && event->type() == QEvent::EnabledChange)
        control_->setAccessibleDescription(control_->isEnabled() ? control_->toolTip() : whenDisabled_);
    return false;
}
