#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QPointF>
#include <QPointer>

#include "lines/line_list.h"
#include "ui/pane/caret_moves.h"
#include "ui/pane/line_offsets.h"
#include "ui/pane/pane_text.h"
#include "ui/pane/primary_selection.h"
#include "ui/pane/row_shaper.h"
#include "ui/pane/text_document.h"
#include "ui/pane/text_position.h"

// A read-only text pane that shows lines without copying them: the lines are the document and the only copy
// of its text. The pane paints the rows in view straight from the lines, decoding each from Windows-1252 as
// it paints it, and lays out nothing else, so its cost follows what is on screen, not the size of the file.
// One row per line, never wrapped, both scroll bars. The text can be selected by mouse and keyboard and
// copied, never changed. The lines are a document the pane observes and does not own: it learns every change
// from the document and repaints the row of a changed line alone, and nothing when that row is out of view.
class TextPane final : public QAbstractScrollArea, public PaneText {
    Q_OBJECT
public:
    // Shows document, which must outlive the pane's use of it.
    explicit TextPane(TextDocument& document, QWidget* parent = nullptr);
    ~TextPane() override;

    // The lines shown: the document.
    TStrings& Lines();
    const TStrings& Lines() const override;

    // A line's text as the pane paints it, and the whole text with the lines joined by "\n".
    QString LineText(int line) const override;
    QString toPlainText() const override;

    // The selection runs from the anchor to the caret; nothing is selected when the two are the same.
    TextPosition Anchor() const override { return anchor_; }
    TextPosition Caret() const override { return caret_; }
    void Select(TextPosition anchor, TextPosition caret) override;
    QString SelectedText() const;
    // The text between two positions, in either order, with the lines joined by "\n".
    QString TextBetween(TextPosition a, TextPosition b) const override;
    void selectAll();
    void copy() const;

    // Geometry, in the viewport's coordinates.
    int FirstVisibleLine() const;
    // The rows the viewport shows whole.
    int VisibleRows() const;
    QRect RowRect(int line) const;
    QRectF CharacterRect(TextPosition position) const override;
    TextPosition PositionAt(QPointF point) const override;
    // Scrolls as little as brings the position into view.
    void EnsureVisible(TextPosition position) override;
    // The horizontal extent: the width of the widest line measured so far (see MeasureWidestLines).
    double TextWidth() const override { return textWidth_; }

    // Where each line starts in toPlainText, for screen readers; built on the first call.
    const LineOffsets& Offsets() const override;

    QWidget* Widget() override { return this; }
    QWidget* Viewport() const override { return viewport(); }

    // Space between the frame and the text, as in Qt's own text panes.
    static constexpr int kMargin = 4;

signals:
    void SelectionChanged();
    void CaretMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the document tells.
    void DocumentChanged(TextDocument::Change change, LineRange lines);
    void LinesReplaced();
    void LineAdded(int line);
    void LineChanged(int line);
    void LineDeleted(int line);

    // Scrolling and extent.
    void UpdateScrollBars();
    void MeasureWidestLines();
    void WidenTo(double width);
    void UpdateLines(int first, int last);
    bool InView(int line) const;
    int LastVisibleLine() const;
    double LeftOfText() const;

    // Painting.
    void PaintRow(QPainter& painter, int line, const QRect& area);
    RowShaper::Selection SelectionIn(int line) const;
    QPalette::ColorGroup ColorGroup() const;

    // Selection and caret.
    void MoveCaret(TextPosition caret, bool extend);
    void SetSelection(TextPosition anchor, TextPosition caret);
    bool HandleKey(QKeyEvent* event);
    void SelectRunAt(TextPosition position);
    void SelectLine(int line);
    void OfferPrimarySelection();
    // The lines [first, last] changed, or moved.
    void GiveUpPrimarySelection(int first, int last);

    TextDocument* lines_;
    RowShaper shaper_;
    double textWidth_ = 0;
    TextPosition anchor_;
    TextPosition caret_;
    // The column that moves up and down keep, where the lines reach that far.
    int preferredColumn_ = 0;
    bool dragging_ = false;
    // A third click soon after a double-click, near it, selects the whole line.
    QElapsedTimer sinceDoubleClick_;
    QPointF doubleClickAt_;
    mutable LineOffsets offsets_;
    // The primary selection last offered, until another program's selection takes its place.
    QPointer<PrimarySelection> offered_;
};
