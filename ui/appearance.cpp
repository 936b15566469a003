/*
 * Sets up the application's look: a proxy style over Fusion with its own tooltip delay, and one
 * fixed window font.
 */
#include "ui/appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

#include "ui/hints.h"

PrismvaleStyle::PrismvaleStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int PrismvaleStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    // Only the tooltip wake-up delay is replaced. Every other hint goes to the Fusion base
    // unchanged.
    if (hint == SH_ToolTip_WakeUpDelay) return Hints::kWakeUpMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QFont WindowFont() {
    // The static is set once per process, so the font database is queried only on the first call.
    // When the wanted family is not installed, the font falls back to Liberation Sans.
    static const QString family = [] {
        const QString wanted = QStringLiteral("MS Sans Serif");
        const QStringList installed = QFontDatabase::families();
        return installed.contains(wanted, Qt::CaseInsensitive) ? wanted : QStringLiteral("Liberation Sans");
    }();
    QFont font(family);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void InitializeApplication(QApplication& application) {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setStyle(new PrismvaleStyle);
    (void)application;
}
