/*
 * Keeps a scroll area in step with the document it watches. Each change gives up a primary
 * selection resting on the touched lines, drops the shaper's cached chunks, updates the line
 * offsets only if they were built, widens the horizontal extent and repaints only what is in view.
 * The vertical bar counts lines and the horizontal bar counts pixels. Geometry maps between
 * positions and viewport points through the shaper and the scroll values.
 */
#include "ui/pane/text_pane.h"

#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/pane/text_pane_accessible.h"
#include "ui/pane/windows1252.h"

TextPane::TextPane(TextDocument& document, QWidget* parent) : QAbstractScrollArea(parent), lines_(&document) {
    connect(lines_, &TextDocument::LinesChanged, this, &TextPane::DocumentChanged);
    InstallTextPaneAccessibility();
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A wheel step scrolls whole lines, as many as the system says; the horizontal bar moves by pixels.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    // The shaper needs the font before any line is measured, and the extent must be measured
    // before the scroll bars take their ranges.
    shaper_.SetFont(font());
    MeasureWidestLines();  // the lines the document holds already
    UpdateScrollBars();
}

TextPane::~TextPane() = default;

TStrings& TextPane::Lines() { return *lines_; }

const TStrings& TextPane::Lines() const { return *lines_; }

QString TextPane::LineText(int line) const {
    return line < lines_->Count() ? DecodeWindows1252(lines_->Strings(line)) : QString();
}

QString TextPane::toPlainText() const { return DecodeWindows1252Lines(*lines_); }

const LineOffsets& TextPane::Offsets() const {
    // The offsets are built on the first call; the change handlers update them only once they are
    // built.
    if (!offsets_.Built()) offsets_.Build(*lines_);
    return offsets_;
}

// --- what the document tells ------------------------------------------------------------------------------

void TextPane::DocumentChanged(TextDocument::Change change, LineRange lines) {
    switch (change) {
    case TextDocument::Change::Replaced: return LinesReplaced();
    case TextDocument::Change::Added: return LineAdded(lines.first);
    case TextDocument::Change::Changed: return LineChanged(lines.first);
    case TextDocument::Change::Deleted: return LineDeleted(lines.first);
    }
}

void TextPane::LinesReplaced() {
    GiveUpPrimarySelection(0, INT_MAX);
    shaper_.Forget();
    // -1 marks that the offsets were never built, so no earlier length is known.
    const std::int64_t lengthBefore = offsets_.Built() ? offsets_.Length() : -1;
    offsets_.Forget();
    // The extent is reset so that a narrower text can shrink it, then measured again from the
    // longest lines.
    textWidth_ = 0;
    MeasureWidestLines();
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    preferredColumn_ = 0;
    SetSelection({}, {});
    AnnounceTextReplaced(*this, lengthBefore);
}

void TextPane::LineAdded(int line) {
    GiveUpPrimarySelection(line, INT_MAX);
    // An empty row shaped before in the new line's place.
    shaper_.Forget(line);
    QScrollBar* bar = verticalScrollBar();
    // This is read before the range grows, so a view that shows the end keeps following it as
    // lines come in.
    const bool followEnd = bar->value() == bar->maximum();
    const std::int64_t size = static_cast<std::int64_t>(lines_->Strings(line).size());
    // When built, the offsets are rebuilt for the document's first line, and otherwise extended
    // with the new line's size.
    if (offsets_.Built()) lines_->Count() == 1 ? offsets_.Build(*lines_) : offsets_.LineAppended(size);
    WidenTo(shaper_.Width(line, lines_->Strings(line)));
    UpdateScrollBars();
    if (followEnd) bar->setValue(bar->maximum());
    if (InView(line)) viewport()->update(RowRect(line));
    AnnounceLineAdded(*this, line);
}

void TextPane::LineChanged(int line) {
    GiveUpPrimarySelection(line, line);
    shaper_.Forget(line);
    // The old size is read before the offsets are resized, so that it can be announced.
    const std::int64_t before = offsets_.Built() ? offsets_.LineSize(line) : -1;
    if (offsets_.Built()) offsets_.LineResized(line, static_cast<std::int64_t>(lines_->Strings(line).size()));
    WidenTo(shaper_.Width(line, lines_->Strings(line)));
    if (InView(line)) viewport()->update(RowRect(line));
    AnnounceLineChanged(*this, line, before);
    // The anchor and caret are clamped because the line may now be shorter than a column they
    // held.
    SetSelection(Clamped(*lines_, anchor_), Clamped(*lines_, caret_));
}

void TextPane::LineDeleted(int line) {
    GiveUpPrimarySelection(line, INT_MAX);
    // Cached chunks are kept by line number, and every line below the deleted one has moved up
    // one.
    shaper_.Forget();
    const std::int64_t before = offsets_.Built() ? offsets_.LineSize(line) : -1;
    if (offsets_.Built()) lines_->Count() == 0 ? offsets_.Build(*lines_) : offsets_.LineRemoved(line);
    UpdateScrollBars();
    // The rows below the deleted one move up.
    if (line <= LastVisibleLine() + 1) viewport()->update();
    AnnounceLineDeleted(*this, line, before);
    const auto after = [&](TextPosition p) {
        return Clamped(*lines_, p.line > line ? TextPosition{p.line - 1, p.column} : p);
    };
    SetSelection(after(anchor_), after(caret_));
}

// --- extent and scrolling ---------------------------------------------------------------------------------

// The widest line is nearly always among the longest in bytes: measuring those few keeps a load from laying
// out the whole text. A wider line among the others widens the extent when it is first painted.
void TextPane::MeasureWidestLines() {
    constexpr std::size_t kMeasured = 8;
    for (const int line : lines_->LongestLines(kMeasured)) WidenTo(shaper_.Width(line, lines_->Strings(line)));
}

void TextPane::WidenTo(double width) {
    if (width <= textWidth_) return;
    textWidth_ = width;
    UpdateScrollBars();
}

void TextPane::UpdateScrollBars() {
    const int rows = VisibleRows();
    // With 100 lines and 30 whole rows, the bar runs from 0 to 70, which puts the last line on the
    // bottom row.
    verticalScrollBar()->setRange(0, std::max(0, lines_->Count() - rows));
    verticalScrollBar()->setPageStep(rows);
    // For text 1000.2 wide in an 800-pixel viewport: ceil gives 1001, adding both margins gives
    // 1009, and the range is 0 to 209.
    const int width = static_cast<int>(std::ceil(textWidth_)) + 2 * kMargin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

int TextPane::FirstVisibleLine() const { return verticalScrollBar()->value(); }

int TextPane::VisibleRows() const { return std::max(1, (viewport()->height() - kMargin) / shaper_.RowHeight()); }

int TextPane::LastVisibleLine() const {
    // Unlike VisibleRows, a partly shown row counts here. With height 100 and rows of 15 pixels
    // this gives 7 rows, where VisibleRows gives 6.
    const int rows = (viewport()->height() - kMargin + shaper_.RowHeight() - 1) / shaper_.RowHeight();
    return std::min(lines_->Count() - 1, FirstVisibleLine() + rows - 1);
}

bool TextPane::InView(int line) const { return line >= FirstVisibleLine() && line <= LastVisibleLine(); }

double TextPane::LeftOfText() const { return kMargin - horizontalScrollBar()->value(); }

QRect TextPane::RowRect(int line) const {
    const int height = shaper_.RowHeight();
    return QRect(0, kMargin + (line - FirstVisibleLine()) * height, viewport()->width(), height);
}

void TextPane::UpdateLines(int first, int last) {
    first = std::max(first, FirstVisibleLine());
    last = std::min(last, LastVisibleLine());
    // When none of the range is in view, nothing is repainted.
    if (first > last) return;
    viewport()->update(RowRect(first).united(RowRect(last)));
}

void TextPane::EnsureVisible(TextPosition position) {
    const int first = FirstVisibleLine();
    if (position.line < first)
        verticalScrollBar()->setValue(position.line);
    else if (position.line >= first + VisibleRows())
        verticalScrollBar()->setValue(position.line - VisibleRows() + 1);
    const std::string_view bytes = position.line < lines_->Count() ? lines_->Strings(position.line) : "";
    const double x = shaper_.XOf(position.line, bytes, position.column);
    // The extent may widen first, so the horizontal bar can reach that column.
    WidenTo(x);
    const int left = horizontalScrollBar()->value();
    const int width = viewport()->width() - 2 * kMargin;
    if (x < left)
        horizontalScrollBar()->setValue(static_cast<int>(std::floor(x)));
    else if (x > left + width)
        horizontalScrollBar()->setValue(static_cast<int>(std::ceil(x)) - width);
}

void TextPane::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TextPane::scrollContentsBy(int, int) { viewport()->update(); }

// --- geometry -----------------------------------------------------------------------------------------------

QRectF TextPane::CharacterRect(TextPosition position) const {
    const std::string_view bytes = position.line < lines_->Count() ? lines_->Strings(position.line) : "";
    const double x = shaper_.XOf(position.line, bytes, position.column);
    // The width runs to the next column's x and is at least one pixel, so the end of a line still
    // gets a rectangle.
    const double next = shaper_.XOf(position.line, bytes, position.column + 1);
    const QRect row = RowRect(position.line);
    return QRectF(LeftOfText() + x, row.top(), std::max(1.0, next - x), row.height());
}

TextPosition TextPane::PositionAt(QPointF point) const {
    // floor gives a negative row for a point above the first row, instead of rounding it to 0.
    const int row = static_cast<int>(std::floor((point.y() - kMargin) / shaper_.RowHeight()));
    // The max keeps the clamp bounds in order when the document is empty.
    const int line = std::clamp(FirstVisibleLine() + row, 0, std::max(0, lines_->Count() - 1));
    const std::string_view bytes = line < lines_->Count() ? lines_->Strings(line) : "";
    return Clamped(*lines_, {line, shaper_.ColumnAt(line, bytes, point.x() - LeftOfText())});
}
