#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include "lines/line_list.h"
#include "ui/pane/line_offsets.h"
#include "ui/pane/text_position.h"

class QWidget;

// A text pane as its screen-reader interface and its primary selection see it: the lines and their text,
// where each line starts in the whole text, the selection, and the places of characters on screen. TextPane
// is the one implementation; the two depend on this and not on the pane, so the pane's parts form no circle.
class PaneText {
public:
    // The pane's widget, and the viewport in whose coordinates the places below are.
    virtual QWidget* Widget() = 0;
    virtual QWidget* Viewport() const = 0;

    virtual const TStrings& Lines() const = 0;
    // A line's text as the pane paints it, and the whole text with the lines joined by "\n".
    virtual QString LineText(int line) const = 0;
    virtual QString toPlainText() const = 0;
    // The text between two positions, in either order, with the lines joined by "\n".
    virtual QString TextBetween(TextPosition a, TextPosition b) const = 0;
    // Where each line starts in toPlainText.
    virtual const LineOffsets& Offsets() const = 0;

    // The selection runs from the anchor to the caret; nothing is selected when the two are the same.
    virtual TextPosition Anchor() const = 0;
    virtual TextPosition Caret() const = 0;
    bool HasSelection() const { return Anchor() != Caret(); }
    virtual void Select(TextPosition anchor, TextPosition caret) = 0;
    // Scrolls as little as brings the position into view.
    virtual void EnsureVisible(TextPosition position) = 0;
    virtual QRectF CharacterRect(TextPosition position) const = 0;
    // The width of the widest line measured so far.
    virtual double TextWidth() const = 0;
    virtual TextPosition PositionAt(QPointF point) const = 0;

protected:
    ~PaneText() = default;
};
