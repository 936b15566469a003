#include "ui/shell/appearance.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyleOption>
#include <QStyleFactory>

#include "ui/shell/qt_translations.h"

PrismvaleStyle::PrismvaleStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int PrismvaleStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintWakeUpMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void PrismvaleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion draws no hover on tabs: a tab under the pointer gets a light wash of the highlight colour.
    const QStyle::State hot = State_MouseOver | State_Enabled;
    if (element == CE_TabBarTabShape && (option->state & hot) == hot && !(option->state & State_Selected)) {
        QColor wash = option->palette.color(QPalette::Highlight);
        wash.setAlpha(48);
        painter->fillRect(option->rect.adjusted(2, 2, -2, -1), wash);
    }
}

QFont WindowFont() {
    // A family list, not a look-up in the font listing: listing every installed font slows the start,
    // and Qt falls back to the second face by itself where the first is missing.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void NameApplication() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(PRISMVALE_VERSION));
}

void InitializeApplication(QApplication& application) {
    NameApplication();
    InstallQtTranslations(application);
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setStyle(new PrismvaleStyle);
    // Embedded in the program itself at every size the desktop draws it; the test programs carry no icon
    // and keep Qt's default.
    QIcon icon;
    for (const int size : kWindowIconSizes)
        icon.addFile(QStringLiteral(":/icons/prismvale-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Ties the window to the installed desktop entry where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.prismvale.prismvale"));
}
