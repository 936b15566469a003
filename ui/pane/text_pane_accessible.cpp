/*
 * Exposes a PaneText to Qt's accessibility as an editable-text object that is read-only and has
 * one selection. A factory registered by InstallTextPaneAccessibility hands Qt a
 * TextPaneAccessible for each TextPane widget. That object answers questions about text,
 * boundaries, selection, caret and screen rectangles by converting Qt's int offsets to and from
 * TextPosition through the pane's Offsets(). The free Announce functions send Qt change events
 * after the pane has changed, and each returns at once when no accessibility client is active.
 * TextPaneRangeExtents builds a range's screen box from a few character rectangles, however long
 * the range.
 */
#include "ui/pane/text_pane_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <climits>

#include "ui/pane/caret_moves.h"
#include "ui/pane/pane_text.h"
#include "ui/pane/pane_words.h"
#include "ui/pane/text_range_bus.h"

namespace {

// Replacing the whole text tells the text itself only up to this size: beyond it a screen reader learns
// that everything changed, without the megabytes.
constexpr std::int64_t kToldReplacement = 1 << 16;

// Qt's text interface speaks int, so 64-bit offsets are clamped into [0, INT_MAX]: -5 becomes 0,
// and 3000000000 becomes 2147483647.
int ToInt(std::int64_t offset) { return static_cast<int>(std::clamp<std::int64_t>(offset, 0, INT_MAX)); }

// Holds only a reference to the pane. Every answer is read live from the pane, so nothing is
// cached that could go stale after an edit.
class TextPaneAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextPaneAccessible(PaneText& pane) : QAccessibleWidget(pane.Widget(), QAccessible::EditableText), pane_(pane) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only a request for the text interface raises the bus guard; every other interface type
        // goes to QAccessibleWidget unchanged.
        if (type != QAccessible::TextInterface) return QAccessibleWidget::interface_cast(type);
        // A screen reader asks about the text: the guard must stand on its bus.
        GuardAccessibilityBus();
        return static_cast<QAccessibleTextInterface*>(this);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The selection calls below change only the selection and caret and never the text, so the
        // object reports itself read-only although its role is EditableText.
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // Selection and caret.
    int selectionCount() const override { return Pane().HasSelection() ? 1 : 0; }
    // Both outputs are zeroed first, so a nonzero index or an empty selection reports the empty
    // range [0, 0).
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Pane().HasSelection()) return;
        // The anchor lies after the caret when a selection was made backwards; Ordered puts the
        // earlier position first, so start <= end.
        const auto [from, to] = Ordered(Pane().Anchor(), Pane().Caret());
        *start = Offset(from);
        *end = Offset(to);
    }
    // The pane holds one selection only, so adding a selection replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        // Collapses the selection onto the caret, so the caret stays where it was.
        if (index == 0) Pane().Select(Pane().Caret(), Pane().Caret());
    }
    void setSelection(int index, int start, int end) override {
        // Select clamps both positions to the lines, so an offset past the text lands at its end.
        if (index == 0) Pane().Select(Position(start), Position(end));
    }
    int cursorPosition() const override { return Offset(Pane().Caret()); }
    void setCursorPosition(int position) override {
        // Collapses the selection at the new caret before scrolling the clamped caret into view.
        Pane().Select(Position(position), Position(position));
        Pane().EnsureVisible(Pane().Caret());
    }

    // Text.
    int characterCount() const override { return ToInt(Pane().Offsets().Length()); }
    QString text(int start, int end) const override { return Pane().TextBetween(Position(start), Position(end)); }
    // Declaring text(int, int) hides the base class's overload, so this one forwards name and
    // description requests back to QAccessibleWidget.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override;
    // The text carries no attributes, so one empty run covering the whole text is reported,
    // whatever the offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        (void)offset;
        return {};
    }

    // Places on screen.
    QRect characterRect(int offset) const override {
        // CharacterRect is in viewport coordinates and Qt wants screen coordinates. Only the
        // corner is mapped; the size carries over as it is.
        const QRectF rect = Pane().CharacterRect(Position(offset));
        return QRect(Pane().Viewport()->mapToGlobal(rect.topLeft().toPoint()), rect.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Pane().Viewport()->mapFromGlobal(point);
        // A point outside the viewport answers -1, Qt's value for no character there.
        if (!Pane().Viewport()->rect().contains(local)) return -1;
        return Offset(Pane().PositionAt(local));
    }
    void scrollToSubstring(int start, int end) override {
        // The end is scrolled to first and the start last, so the start's scroll is the one that
        // takes effect last.
        Pane().EnsureVisible(Position(end));
        Pane().EnsureVisible(Position(start));
    }

private:
    PaneText& Pane() const { return pane_; }
    int Offset(TextPosition position) const { return ToInt(Pane().Offsets().OffsetOf(position)); }
    TextPosition Position(int offset) const { return Pane().Offsets().PositionOf(offset); }
    // The unit of text that holds offset: [start, end).
    void UnitAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;

    PaneText& pane_;
};

void TextPaneAccessible::UnitAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const {
    const int count = characterCount();
    offset = std::clamp(offset, 0, count);
    const TextPosition at = Position(offset);
    const int lineStart = offset - at.column;
    const int lineEnd = lineStart + LineLength(Pane().Lines(), at.line);
    switch (boundary) {
    case QAccessible::CharBoundary:
        *start = offset;
        *end = std::min(offset + 1, count);
        return;
    case QAccessible::WordBoundary: {
        // The "\n" at a line's end is a unit of its own.
        if (at.column >= lineEnd - lineStart) {
            *start = offset;
            *end = std::min(offset + 1, count);
            return;
        }
        // RunAt answers in columns of this line's bytes, so lineStart turns the run back into
        // whole-text offsets.
        const CharRun run = RunAt(Pane().Lines().Strings(at.line), at.column);
        *start = lineStart + run.start;
        *end = lineStart + run.end;
        return;
    }
    case QAccessible::NoBoundary:
        *start = 0;
        *end = count;
        return;
    // The last line has no "\n" after it, and the min with count keeps its end there. In
    // "ab\ncde", offset 4 gives [3, 6) and offset 0 gives [0, 3).
    default:
        // Lines, and sentences and paragraphs, which in an ini file are lines: a line with its "\n".
        *start = lineStart;
        *end = std::min(lineEnd + 1, count);
        return;
    }
}

QString TextPaneAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                         int* end) const {
    UnitAt(offset, boundary, start, end);
    return text(*start, *end);
}

QString TextPaneAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                             int* end) const {
    int unitStart = 0;
    int unitEnd = 0;
    UnitAt(offset, boundary, &unitStart, &unitEnd);
    // A unit that starts at 0 has nothing before it, so an empty range at 0 is answered.
    if (unitStart == 0) {
        *start = *end = 0;
        return {};
    }
    // unitStart - 1 is the last character of the unit before, so the unit holding it is that unit.
    // With line boundaries in "ab\ncde", offset 4 leads to offset 2 and then to [0, 3), "ab\n".
    return textAtOffset(unitStart - 1, boundary, start, end);
}

QString TextPaneAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                            int* end) const {
    int unitStart = 0;
    int unitEnd = 0;
    UnitAt(offset, boundary, &unitStart, &unitEnd);
    // A unit that reaches the end of the text has nothing after it, so an empty range at count is
    // answered.
    if (unitEnd >= characterCount()) {
        *start = *end = characterCount();
        return {};
    }
    // unitEnd is the first offset of the next unit.
    return textAtOffset(unitEnd, boundary, start, end);
}

QAccessibleInterface* PaneInterface(const QString& className, QObject* object) {
    // Qt calls each installed factory with the widget's class name. Answering nullptr for other
    // classes leaves them to Qt's own interfaces.
    if (className != QLatin1String("TextPane")) return nullptr;
    // The dynamic_cast guards against a widget that shares the class name but is not a PaneText.
    // The new interface goes to Qt.
    if (auto* pane = dynamic_cast<PaneText*>(object)) return new TextPaneAccessible(*pane);
    return nullptr;
}

int OffsetOfLine(const PaneText& pane, int line) { return ToInt(pane.Offsets().OffsetOf({line, 0})); }

}  // namespace

// Example: in "ab\ncde", the range [1, 5) is clamped unchanged. first is {0,1} and last is {1,1},
// the position of offset 4, the range's last character.
QRect TextPaneRangeExtents(const PaneText& pane, std::int64_t start, std::int64_t end) {
    const LineOffsets& offsets = pane.Offsets();
    start = std::clamp<std::int64_t>(start, 0, offsets.Length());
    // End is clamped to at least start, so a reversed range becomes empty and yields an empty
    // QRect.
    end = std::clamp<std::int64_t>(end, start, offsets.Length());
    if (start == end) return {};
    const TextPosition first = offsets.PositionOf(start);
    const TextPosition last = offsets.PositionOf(end - 1);
    // Along a line the characters stand left to right, so the boxes of the first and the last in it hold
    // those of all between.
    const int firstEnd = first.line == last.line ? last.column : LineLength(pane.Lines(), first.line);
    QRectF box = pane.CharacterRect(first) | pane.CharacterRect({first.line, firstEnd});
    if (last.line != first.line) box |= pane.CharacterRect({last.line, 0}) | pane.CharacterRect(last);
    // The lines between start where every line starts and reach no further than the widest line known: they
    // are not measured one by one, so the box costs the same for two lines as for a million.
    if (last.line - first.line > 1) {
        // The box of the first line between supplies the left edge and the row height. TextWidth
        // then stretches it to the widest line measured.
        const QRectF lineStart = pane.CharacterRect({first.line + 1, 0});
        box |= QRectF(lineStart.left(), lineStart.top(), pane.TextWidth(), lineStart.height());
    }
    // toAlignedRect rounds outward, so fractional character edges stay inside the integer box.
    const QRect whole = box.toAlignedRect();
    return QRect(pane.Viewport()->mapToGlobal(whole.topLeft()), whole.size());
}

void InstallTextPaneAccessibility() {
    // The static local's initializer runs once, so the factory is registered once, however many
    // times this is called. The guard below runs on every call.
    static const bool installed = [] {
        QAccessible::installFactory(PaneInterface);
        return true;
    }();
    (void)installed;
    GuardAccessibilityBus();
}

void AnnounceTextReplaced(PaneText& pane, std::int64_t lengthBefore) {
    if (!QAccessible::isActive()) return;
    const std::int64_t length = pane.Offsets().Length();
    // A text past kToldReplacement, before or after the change, is reported only as changed data
    // and not as text.
    if (length > kToldReplacement || lengthBefore > kToldReplacement) {
        QAccessibleEvent changed(pane.Widget(), QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    // Qt's own panes tell the length of what went, not its text, which is gone by now.
    QAccessibleTextUpdateEvent event(pane.Widget(), 0, QString(ToInt(std::max<std::int64_t>(lengthBefore, 0)), u' '),
                                     pane.toPlainText());
    QAccessible::updateAccessibility(&event);
}

void AnnounceLineAdded(PaneText& pane, int line) {
    if (!QAccessible::isActive()) return;
    // After the "\n" that now ends the line before it.
    const int at = OffsetOfLine(pane, line);
    QAccessibleTextInsertEvent event(pane.Widget(), line == 0 ? 0 : at - 1, (line == 0 ? QString() : QStringLiteral("\n")) + pane.LineText(line));
    QAccessible::updateAccessibility(&event);
}

void AnnounceLineChanged(PaneText& pane, int line, std::int64_t sizeBefore) {
    if (!QAccessible::isActive()) return;
    // The line's old bytes are told as sizeBefore spaces at the line's start, replaced by its
    // current text.
    QAccessibleTextUpdateEvent event(pane.Widget(), OffsetOfLine(pane, line), QString(ToInt(std::max<std::int64_t>(sizeBefore, 0)), u' '),
                                     pane.LineText(line));
    QAccessible::updateAccessibility(&event);
}

void AnnounceLineDeleted(PaneText& pane, int line, std::int64_t sizeBefore) {
    if (!QAccessible::isActive()) return;
    const int count = pane.Lines().Count();
    // The line and the "\n" after it; the last line goes with the "\n" before it.
    const int at = line < count ? OffsetOfLine(pane, line) : std::max(0, ToInt(pane.Offsets().Length()));
    // One is added for the "\n" that went with the line; when no line is left, there was no "\n"
    // to remove.
    const int size = ToInt(std::max<std::int64_t>(sizeBefore, 0)) + (count > 0 ? 1 : 0);
    QAccessibleTextRemoveEvent event(pane.Widget(), at, QString(size, u' '));
    QAccessible::updateAccessibility(&event);
}

void AnnounceCaret(PaneText& pane) {
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent event(pane.Widget(), ToInt(pane.Offsets().OffsetOf(pane.Caret())));
    QAccessible::updateAccessibility(&event);
}

void AnnounceSelection(PaneText& pane) {
    if (!QAccessible::isActive()) return;
    // With no selection, from equals to, and an empty selection at the caret is told.
    const auto [from, to] = Ordered(pane.Anchor(), pane.Caret());
    QAccessibleTextSelectionEvent event(pane.Widget(), ToInt(pane.Offsets().OffsetOf(from)), ToInt(pane.Offsets().OffsetOf(to)));
    QAccessible::updateAccessibility(&event);
}
