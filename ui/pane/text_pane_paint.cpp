// The text pane's painting: the rows in view, each decoded and shaped as it is painted.
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/pane/text_pane.h"

QPalette::ColorGroup TextPane::ColorGroup() const {
    // The disabled state wins; otherwise the colours follow whether the window is active.
    if (!isEnabled()) return QPalette::Disabled;
    return isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

RowShaper::Selection TextPane::SelectionIn(int line) const {
    const auto [from, to] = Ordered(anchor_, caret_);
    if (from == to || line < from.line || line > to.line) return {};
    RowShaper::Selection selection;
    selection.start = line == from.line ? from.column : 0;
    // INT_MAX stands for the rest of the line. lineBreak shades the "\n" of every selected line
    // except the last.
    selection.end = line == to.line ? to.column : INT_MAX;
    selection.lineBreak = line < to.line;
    selection.background = palette().color(ColorGroup(), QPalette::Highlight);
    selection.foreground = palette().color(ColorGroup(), QPalette::HighlightedText);
    return selection;
}

void TextPane::PaintRow(QPainter& painter, int line, const QRect& area) {
    const QRect row = RowRect(line);
    const std::string_view bytes = line < Lines().Count() ? Lines().Strings(line) : "";
    const double left = LeftOfText();
    const QColor text = palette().color(ColorGroup(), QPalette::Text);
    painter.setPen(text);
    // The dirty area is handed over relative to the text's left edge, so the shaper can skip what
    // lies outside it. The returned width is the line's full width.
    const double width = shaper_.Draw(painter, line, bytes, QPointF(left, row.top()), area.left() - left,
                                      area.right() + 1 - left, SelectionIn(line));
    // A line wider than any measured so far widens the extent, after this paint.
    if (width > textWidth_)
        QMetaObject::invokeMethod(this, [this, width] { WidenTo(width); }, Qt::QueuedConnection);
    // The caret is drawn only with focus, as a one-pixel bar at the floored x of its column.
    if (hasFocus() && caret_.line == line) {
        const double x = left + shaper_.XOf(line, bytes, caret_.column);
        painter.fillRect(QRectF(std::floor(x), row.top(), 1, row.height()), text);
    }
}

void TextPane::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int height = shaper_.RowHeight();
    // Example: with row height 20, kMargin 4 and a dirty area from y 44 to y 99, first is
    // FirstVisibleLine() + 2 and last is FirstVisibleLine() + 4. last is clamped to the final
    // line.
    const int first = FirstVisibleLine() + std::max(0, (area.top() - kMargin) / height);
    const int last = std::min(FirstVisibleLine() + (area.bottom() - kMargin) / height, Lines().Count() - 1);
    for (int line = first; line <= last; ++line) PaintRow(painter, line, area);
    // An empty pane still shows where the caret is.
    if (Lines().Count() == 0 && hasFocus()) PaintRow(painter, 0, area);
}

void TextPane::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        shaper_.SetFont(font());
        // Widths measured in the old font no longer hold, so the widest lines are measured again
        // from zero.
        textWidth_ = 0;
        MeasureWidestLines();
        UpdateScrollBars();
        viewport()->update();
        break;
    // The colours of the text, the selection and the caret follow the state and the palette.
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::ActivationChange:
        viewport()->update();
        break;
    default:
        break;
    }
}

void TextPane::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Only the caret's row is repainted, since focus changes only whether the caret is drawn.
    viewport()->update(RowRect(caret_.line));
}

void TextPane::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(RowRect(caret_.line));
}
