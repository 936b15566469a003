#include "ui/shell/appearance.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QStyleFactory>

#include "ui/shell/after_first_paint.h"
#include "ui/shell/native.h"
#include "ui/shell/qt_translations.h"

namespace {

// The value of a style option at arguments[i], moving i past it; empty for any other argument.
QString StyleOption(const QStringList& arguments, qsizetype& i) {
    QString argument = arguments[i];
    if (argument.startsWith(QLatin1String("--"))) argument.remove(0, 1);
    if (argument.startsWith(QLatin1String("-style="))) return argument.mid(7);
    if (argument == QLatin1String("-style") && i + 1 < arguments.size()) return arguments[++i];
    return {};
}

// A style of Qt's by name, else the system's own, else Fusion, which every Qt has.
QStyle* CreateStyle(const QString& name) {
    for (const QString& candidate : {name, SystemStyleName()})
        if (QStyle* style = candidate.isEmpty() ? nullptr : QStyleFactory::create(candidate)) return style;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

bool DrawsEvenly(const FaceCandidate& face, qreal scale) {
    return face.drawsWhole && (face.smoothlyScalable || (face.bitmapAtDesignSize && qFuzzyCompare(scale, 1.0)));
}

}  // namespace

QString AskedStyle(const QStringList& arguments, const QString& overrideVariable) {
    QString asked = overrideVariable;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (const QString name = StyleOption(arguments, i); !name.isEmpty()) asked = name;
    return asked;
}

PrismvaleStyle::PrismvaleStyle(const QString& name) : QProxyStyle(CreateStyle(name)) {}

int PrismvaleStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) return kHintWakeUpMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void PrismvaleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Fusion, and Windows' style without a visual theme, draw no hover on tabs: a tab under the pointer gets a
    // light wash of the highlight colour.
    const QStyle::State hot = State_MouseOver | State_Enabled;
    if (element == CE_TabBarTabShape && (option->state & hot) == hot && !(option->state & State_Selected)) {
        QColor wash = option->palette.color(QPalette::Highlight);
        wash.setAlpha(48);
        painter->fillRect(option->rect.adjusted(2, 2, -2, -1), wash);
    }
}

QStringList EvenFontFamilies(const QStringList& candidates, qreal scale, const FaceResolver& resolve) {
    QStringList families;
    for (const QString& family : candidates) {
        if (families.isEmpty() && !DrawsEvenly(resolve(family), scale)) continue;
        if (!families.contains(family)) families.append(family);
    }
    if (families.isEmpty()) {
        families = candidates;
        families.removeDuplicates();
    }
    return families;
}

QFont WindowFont() {
    QFont font;
    font.setFamilies(WindowFontFamilies());
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void NameApplication() {
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(PRISMVALE_VERSION));
}

void InitializeApplication(QApplication& application, const QString& style) {
    NameApplication();
    InstallQtTranslations(application);
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setStyle(new PrismvaleStyle(style));
    // Reading the icon's seven pictures and handing them to the window system took a tenth of the start to the
    // first paint; the desktop shows the icon a moment after the window, as it shows any change of it.
    RunAfterFirstPaint(UseProgramIcon);
    // Ties the window to the installed desktop entry where the desktop asks for it (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.prismvale.prismvale"));
}
