// The text pane's selection by mouse and keyboard, and copying it.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "ui/pane/copied_text.h"
#include "ui/pane/pane_words.h"
#include "ui/pane/primary_selection.h"
#include "ui/pane/text_between.h"
#include "ui/pane/text_pane.h"
#include "ui/pane/text_pane_accessible.h"

namespace {

// One entry of kKeyMoves: a platform key sequence, the caret move it makes, and whether that move
// extends the selection.
struct KeyMove {
    QKeySequence::StandardKey key;
    CaretMove move;
    bool extend;
};

// The platform's keys for caret moves, with Shift (the Select keys) extending the selection.
constexpr KeyMove kKeyMoves[] = {
    {QKeySequence::MoveToNextChar, CaretMove::NextChar, false},
    {QKeySequence::MoveToPreviousChar, CaretMove::PreviousChar, false},
    {QKeySequence::MoveToNextWord, CaretMove::NextWord, false},
    {QKeySequence::MoveToPreviousWord, CaretMove::PreviousWord, false},
    {QKeySequence::MoveToNextLine, CaretMove::NextLine, false},
    {QKeySequence::MoveToPreviousLine, CaretMove::PreviousLine, false},
    {QKeySequence::MoveToNextPage, CaretMove::NextPage, false},
    {QKeySequence::MoveToPreviousPage, CaretMove::PreviousPage, false},
    {QKeySequence::MoveToStartOfLine, CaretMove::StartOfLine, false},
    {QKeySequence::MoveToEndOfLine, CaretMove::EndOfLine, false},
    {QKeySequence::MoveToStartOfDocument, CaretMove::StartOfDocument, false},
    {QKeySequence::MoveToEndOfDocument, CaretMove::EndOfDocument, false},
    {QKeySequence::SelectNextChar, CaretMove::NextChar, true},
    {QKeySequence::SelectPreviousChar, CaretMove::PreviousChar, true},
    {QKeySequence::SelectNextWord, CaretMove::NextWord, true},
    {QKeySequence::SelectPreviousWord, CaretMove::PreviousWord, true},
    {QKeySequence::SelectNextLine, CaretMove::NextLine, true},
    {QKeySequence::SelectPreviousLine, CaretMove::PreviousLine, true},
    {QKeySequence::SelectNextPage, CaretMove::NextPage, true},
    {QKeySequence::SelectPreviousPage, CaretMove::PreviousPage, true},
    {QKeySequence::SelectStartOfLine, CaretMove::StartOfLine, true},
    {QKeySequence::SelectEndOfLine, CaretMove::EndOfLine, true},
    {QKeySequence::SelectStartOfDocument, CaretMove::StartOfDocument, true},
    {QKeySequence::SelectEndOfDocument, CaretMove::EndOfDocument, true},
};

// The table is searched in order and the first matching key wins; nullptr means the key is not a
// caret move.
const KeyMove* MoveFor(const QKeyEvent* event) {
    for (const KeyMove& move : kKeyMoves)
        if (event->matches(move.key)) return &move;
    return nullptr;
}

// Vertical moves keep preferredColumn_. The caret can then pass through a shorter line and come
// back to its old column on a longer one.
bool KeepsColumn(CaretMove move) {
    return move == CaretMove::NextLine || move == CaretMove::PreviousLine || move == CaretMove::NextPage ||
           move == CaretMove::PreviousPage;
}

// These are exactly the keys HandleKey acts on, which event() claims ahead of window shortcuts.
bool IsPaneKey(const QKeyEvent* event) {
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll) || MoveFor(event);
}

}  // namespace

// --- selection ------------------------------------------------------------------------------------------

void TextPane::SetSelection(TextPosition anchor, TextPosition caret) {
    const TextPosition oldAnchor = anchor_;
    const TextPosition oldCaret = caret_;
    // An unchanged selection returns here, before any repaint, signal or accessibility event.
    if (anchor == oldAnchor && caret == oldCaret) return;
    anchor_ = anchor;
    caret_ = caret;
    UpdateLines(std::min({oldAnchor.line, oldCaret.line, anchor.line, caret.line}),
                std::max({oldAnchor.line, oldCaret.line, anchor.line, caret.line}));
    const bool wasEmpty = oldAnchor == oldCaret;
    // Ranges are compared in text order, so swapping anchor and caret over the same range is not a
    // selection change. It still moves the caret.
    const bool selectionMoved = Ordered(oldAnchor, oldCaret) != Ordered(anchor, caret);
    if (caret != oldCaret) {
        emit CaretMoved();
        AnnounceCaret(*this);
    }
    // A caret that moves with no selection before or after is not told as a selection change.
    if (selectionMoved && !(wasEmpty && !HasSelection())) {
        emit SelectionChanged();
        AnnounceSelection(*this);
    }
}

void TextPane::Select(TextPosition anchor, TextPosition caret) {
    // The preferred column is the requested one, taken before clamping, so a vertical move later
    // aims for it again.
    preferredColumn_ = caret.column;
    SetSelection(Clamped(Lines(), anchor), Clamped(Lines(), caret));
}

void TextPane::selectAll() {
    SetSelection({}, EndOf(Lines()));
    OfferPrimarySelection();
}

QString TextPane::TextBetween(TextPosition a, TextPosition b) const { return ::TextBetween(Lines(), a, b); }

QString TextPane::SelectedText() const { return TextBetween(anchor_, caret_); }

// The clipboard gets the lines as they are now, sharing their bytes, and makes the text when it is pasted.
void TextPane::copy() const {
    // Nothing is put on the clipboard without a selection. The clipboard takes ownership of the
    // CopiedText.
    if (HasSelection()) QGuiApplication::clipboard()->setMimeData(new CopiedText(Lines(), anchor_, caret_));
}

// Where the system has a primary selection (X11), the selected text becomes it, made only when pasted.
void TextPane::OfferPrimarySelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!HasSelection() || !clipboard->supportsSelection()) return;
    // offered_ is remembered so that GiveUpPrimarySelection can check whether the clipboard still
    // holds this offer.
    offered_ = new PrimarySelection(*this, anchor_, caret_);
    clipboard->setMimeData(offered_, QClipboard::Selection);
}

// The primary selection holds positions, not text: once the lines under it change, a paste would bring other
// text than was selected, so the pane gives it up, as terminals do.
void TextPane::GiveUpPrimarySelection(int first, int last) {
    if (!offered_ || !offered_->Spans(first, last)) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The primary selection is cleared only while it still holds this pane's offer, so a selection
    // taken elsewhere since is left alone. offered_ is forgotten either way.
    if (clipboard->mimeData(QClipboard::Selection) == offered_) clipboard->clear(QClipboard::Selection);
    offered_ = nullptr;
}

void TextPane::SelectRunAt(TextPosition position) {
    // A position past the last line, as in an empty pane, selects within no bytes.
    const std::string_view bytes = position.line < Lines().Count() ? Lines().Strings(position.line) : "";
    const CharRun run = RunAt(bytes, position.column);
    // The caret ends at the run's end, and later vertical moves aim for that column.
    preferredColumn_ = run.end;
    SetSelection({position.line, run.start}, {position.line, run.end});
    OfferPrimarySelection();
}

void TextPane::SelectLine(int line) {
    // The line is selected without its "\n"; the caret goes to the line's end.
    preferredColumn_ = LineLength(Lines(), line);
    SetSelection({line, 0}, {line, preferredColumn_});
    OfferPrimarySelection();
}

// --- keyboard -------------------------------------------------------------------------------------------

void TextPane::MoveCaret(TextPosition caret, bool extend) {
    // Without extend, the anchor follows the caret and the selection collapses.
    SetSelection(extend ? anchor_ : caret, caret);
    EnsureVisible(caret);
    // Only extending moves offer the primary selection; a plain move leaves it unchanged.
    if (extend) OfferPrimarySelection();
}

bool TextPane::HandleKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    const KeyMove* move = MoveFor(event);
    if (!move) return false;
    // Page moves need the number of visible rows; vertical moves use preferredColumn_ rather than
    // the caret's column.
    const TextPosition to = Moved(Lines(), caret_, move->move, preferredColumn_, VisibleRows());
    // Horizontal and line-end moves set a new preferred column from where the caret lands.
    if (!KeepsColumn(move->move)) preferredColumn_ = to.column;
    MoveCaret(to, move->extend);
    return true;
}

bool TextPane::event(QEvent* event) {
    // The pane's own keys go to the pane before any shortcut of the window takes them.
    if (event->type() == QEvent::ShortcutOverride && IsPaneKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void TextPane::keyPressEvent(QKeyEvent* event) {
    // An ignored key goes on to the parent widget.
    if (HandleKey(event))
        event->accept();
    else
        event->ignore();
}

// --- mouse ----------------------------------------------------------------------------------------------

void TextPane::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const TextPosition at = PositionAt(event->position());
    // A press counts as a third click only within the double-click interval after the double click
    // and within the drag distance of where it was.
    const bool thirdClick = sinceDoubleClick_.isValid() &&
                            sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
                            (event->position() - doubleClickAt_).manhattanLength() < QApplication::startDragDistance();
    // The timer is invalidated on every press, so a fourth click starts over as a single click.
    sinceDoubleClick_.invalidate();
    if (thirdClick) return SelectLine(at.line);
    preferredColumn_ = at.column;
    // Shift+click keeps the anchor and moves only the caret, extending the selection.
    SetSelection(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
    dragging_ = true;
}

void TextPane::mouseMoveEvent(QMouseEvent* event) {
    // Only a drag begun by a left press moves the caret; hovering, and moving after a double
    // click, do nothing.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const TextPosition at = PositionAt(event->position());
    preferredColumn_ = at.column;
    SetSelection(anchor_, at);
    // Dragging past an edge scrolls that way.
    EnsureVisible(at);
}

void TextPane::mouseReleaseEvent(QMouseEvent* event) {
    // The primary selection is offered once, when the drag ends, and not on every move.
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    OfferPrimarySelection();
}

void TextPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Dragging is stopped so that moving after a double click cannot replace the word selected.
    dragging_ = false;
    SelectRunAt(PositionAt(event->position()));
    // Start the timer and record the place that the next press tests for a third click.
    sinceDoubleClick_.start();
    doubleClickAt_ = event->position();
}

void TextPane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // Qt's own words for these, so they come in the user's language wherever Qt's translations do.
    QAction* copyAction = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    // Copy is enabled only when there is a selection.
    copyAction->setEnabled(HasSelection());
    QAction* all = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this, [this] { selectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    // Select All is disabled in an empty pane.
    all->setEnabled(Lines().Count() > 0);
    menu.exec(event->globalPos());
}
