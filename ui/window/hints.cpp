/*
 * Filters tool-tip events of the widgets passed to Enable. An empty tool tip hides any tip on
 * show. Otherwise the tip shows at the pointer for kVisibleMs. Both cases return true, so Qt's
 * default tool-tip handling never runs for these widgets.
 */
#include "ui/window/hints.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

void Hints::Enable(QWidget* widget) { widget->installEventFilter(this); }

bool Hints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    if (widget->toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kVisibleMs);
    return true;
}
