// Memo1's pane as a screen reader sees it through Qt's accessible text interface, and the events it sends.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shown_pane.h"
#include "ui/pane/text_pane.h"
#include "ui/pane/text_pane_accessible.h"

namespace {

// Shows the pane, fills its document and takes the text interface a screen reader would use.
class PaneAccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        // The pane is shown before it has lines, so the lines reach a shown pane as a change.
        ASSERT_TRUE(ShowAsMemo1(pane_));
        pane_.Lines().SetLines({"[Visual]", "Bloom=True ;note", "x=\xE9"});  // "[Visual]\nBloom=True ;note\nx=é"
        text_ = QAccessible::queryAccessibleInterface(&pane_)->textInterface();
        ASSERT_NE(text_, nullptr);
    }
    QString At(int offset, QAccessible::TextBoundaryType boundary, int& start, int& end) const {
        return text_->textAtOffset(offset, boundary, &start, &end);
    }

    // Declared before pane_, so the document is made first and destroyed after the pane that
    // refers to it.
    TextDocument document_;
    TextPane pane_{document_};
    QAccessibleTextInterface* text_ = nullptr;
};

// Offsets run across the joined text: "Bloom" is 9 to 14, and '=', the blank at 19 and the newline
// at 25 are each a word of their own. A line's text holds its newline, except on the last line.
TEST_F(PaneAccessibilityTest, TheTextByOffsetAndItsBoundaries) {
    EXPECT_EQ(text_->characterCount(), 29);
    EXPECT_EQ(text_->text(0, 29), QString::fromUtf16(u"[Visual]\nBloom=True ;note\nx=\u00E9"));
    EXPECT_EQ(text_->text(9, 14), "Bloom");
    struct Unit {
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char16_t* text;
        int start, end;
    } units[] = {
        {11, QAccessible::CharBoundary, u"o", 11, 12},
        {11, QAccessible::WordBoundary, u"Bloom", 9, 14},
        {14, QAccessible::WordBoundary, u"=", 14, 15},
        {19, QAccessible::WordBoundary, u" ", 19, 20},
        {25, QAccessible::WordBoundary, u"\n", 25, 26},
        {11, QAccessible::LineBoundary, u"Bloom=True ;note\n", 9, 26},
        {28, QAccessible::LineBoundary, u"x=\u00E9", 26, 29},
        {0, QAccessible::LineBoundary, u"[Visual]\n", 0, 9},
        {3, QAccessible::NoBoundary, u"[Visual]\nBloom=True ;note\nx=\u00E9", 0, 29},
    };
    for (const auto& u : units) {
        int start = -1, end = -1;
        EXPECT_EQ(At(u.offset, u.boundary, start, end), QString::fromUtf16(u.text)) << u.offset;
        EXPECT_EQ(start, u.start) << u.offset;
        EXPECT_EQ(end, u.end) << u.offset;
    }
    int start = -1, end = -1;
    EXPECT_EQ(text_->textBeforeOffset(11, QAccessible::LineBoundary, &start, &end), "[Visual]\n");
    EXPECT_EQ(text_->textAfterOffset(11, QAccessible::LineBoundary, &start, &end), QString::fromUtf16(u"x=\u00E9"));
    EXPECT_EQ(start, 26);
    EXPECT_EQ(text_->textAfterOffset(11, QAccessible::WordBoundary, &start, &end), "=");
    EXPECT_TRUE(text_->textBeforeOffset(3, QAccessible::LineBoundary, &start, &end).isEmpty());
}

TEST_F(PaneAccessibilityTest, CaretAndSelectionBothWays) {
    text_->setCursorPosition(12);
    EXPECT_EQ(pane_.Caret(), (TextPosition{1, 3}));
    EXPECT_EQ(text_->cursorPosition(), 12);

    text_->setSelection(0, 9, 19);
    EXPECT_EQ(pane_.SelectedText(), "Bloom=True");
    EXPECT_EQ(text_->selectionCount(), 1);
    int start = -1, end = -1;
    text_->selection(0, &start, &end);
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 19);
    // The anchor lies after the caret here, yet the selection is told with the smaller offset
    // first: {0, 1} is 1 and {2, 0} is 26.
    pane_.Select({2, 0}, {0, 1});
    text_->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 26);
    text_->removeSelection(0);
    EXPECT_EQ(text_->selectionCount(), 0);
}

// The accessible box is the pane's character box for {1, 0} (offset 9), mapped from the viewport
// to screen coordinates, and as high as its row. offsetAtPoint maps each box's centre back to its
// offset, and a point outside the pane gives -1.
TEST_F(PaneAccessibilityTest, CharacterPlacesOnScreen) {
    const QRect b = text_->characterRect(9);
    EXPECT_EQ(b.topLeft(), pane_.viewport()->mapToGlobal(pane_.CharacterRect({1, 0}).topLeft().toPoint()));
    EXPECT_GT(b.width(), 0);
    EXPECT_EQ(b.height(), pane_.RowRect(1).height());
    EXPECT_EQ(text_->offsetAtPoint(b.center()), 9);
    EXPECT_EQ(text_->offsetAtPoint(text_->characterRect(27).center()), 27);
    EXPECT_EQ(text_->offsetAtPoint(pane_.mapToGlobal(QPoint(-50, -50))), -1);
}

// The box of a range holds the box of each character in it, and no more, one line or several; a range
// reaching past the text is clamped to it. Each is checked against the boxes of its characters one by one
// (whole pixels: a character's box is rounded on its own).
TEST_F(PaneAccessibilityTest, TheBoxOfARangeHoldsItsCharactersBoxes) {
    // 29, as in SetUp.
    const int count = text_->characterCount();  // 29
    struct Range {
        int start;
        int end;
        int clampedStart;
        int clampedEnd;
    };
    // An end past the text is clamped to 29, and a negative start to 0. Each box is checked
    // against the union of its characters' boxes, to within a pixel on every edge.
    const Range ranges[] = {{0, 5, 0, 5},     {3, 20, 3, 20},          {9, 10, 9, 10},     {7, 9, 7, 9},
                            {0, count, 0, count}, {0, INT_MAX, 0, count}, {-5, 3, 0, 3}, {12, INT_MAX, 12, count}};
    for (const Range& range : ranges) {
        QRect expected;
        for (int offset = range.clampedStart; offset < range.clampedEnd; ++offset) expected |= text_->characterRect(offset);
        const QRect box = TextPaneRangeExtents(pane_, range.start, range.end);
        const QMargins difference(box.left() - expected.left(), box.top() - expected.top(),
                                  expected.right() - box.right(), expected.bottom() - box.bottom());
        EXPECT_TRUE(std::max({std::abs(difference.left()), std::abs(difference.top()), std::abs(difference.right()),
                              std::abs(difference.bottom())}) <= 1)
            << range.start << ".." << range.end << ": " << box.x() << "," << box.y() << " " << box.width() << "x"
            << box.height() << ", the characters' " << expected.x() << "," << expected.y() << " " << expected.width()
            << "x" << expected.height();
    }
    // An empty range, a start at or past the end, and a reversed range all give an empty box.
    for (const auto& [start, end] : {std::pair{5, 5}, {count, INT_MAX}, {INT_MAX, INT_MAX}, {10, 3}})
        EXPECT_TRUE(TextPaneRangeExtents(pane_, start, end).isEmpty()) << start << ".." << end;
}

// The pane as the range box reads it, noting each line whose characters' places it asks.
class RecordingPane final : public PaneText {
public:
    // Passes every call on to the pane. Only CharacterRect also notes the line it was asked about.
    explicit RecordingPane(TextPane& pane) : pane_(pane) {}
    QWidget* Widget() override { return &pane_; }
    QWidget* Viewport() const override { return pane_.Viewport(); }
    const TStrings& Lines() const override { return std::as_const(pane_).Lines(); }
    QString LineText(int line) const override { return pane_.LineText(line); }
    QString toPlainText() const override { return pane_.toPlainText(); }
    QString TextBetween(TextPosition a, TextPosition b) const override { return pane_.TextBetween(a, b); }
    const LineOffsets& Offsets() const override { return pane_.Offsets(); }
    TextPosition Anchor() const override { return pane_.Anchor(); }
    TextPosition Caret() const override { return pane_.Caret(); }
    void Select(TextPosition anchor, TextPosition caret) override { pane_.Select(anchor, caret); }
    void EnsureVisible(TextPosition position) override { pane_.EnsureVisible(position); }
    QRectF CharacterRect(TextPosition position) const override {
        asked.insert(position.line);
        return pane_.CharacterRect(position);
    }
    double TextWidth() const override { return pane_.TextWidth(); }
    TextPosition PositionAt(QPointF point) const override { return pane_.PositionAt(point); }

    // Mutable because CharacterRect is const and still records into it.
    mutable std::set<int> asked;

private:
    TextPane& pane_;
};

// Over many lines the box is worked out from the first and the last line and the widest line known, without
// asking any line between: it holds every character's box, reaches from where lines start to the widest
// line, whether or not that line is in the range, and no further.
TEST(PaneRangeBoxTest, ManyLinesAreNotMeasuredOneByOne) {
    TextDocument document;
    TextPane pane(document);
    ASSERT_TRUE(ShowAsMemo1(pane));
    std::vector<std::string> lines;
    for (int line = 0; line < 2000; ++line) lines.push_back("Key" + std::to_string(line) + "=1");
    lines[1000] = "Widest=" + std::string(80, 'W');
    pane.Lines().SetLines(lines);
    RecordingPane recording(pane);
    const auto offset = [&](int line, int column) { return pane.Offsets().OffsetOf({line, column}); };
    const auto onScreen = [&](const QRectF& box) {
        return QRect(pane.viewport()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
    };
    const int left = onScreen(pane.CharacterRect({0, 0})).left();
    struct Range {
        TextPosition first;
        TextPosition last;
    } ranges[] = {{{10, 3}, {1900, 5}}, {{1500, 0}, {1990, 2}}, {{0, 0}, {1999, 6}}, {{999, 2}, {1001, 1}}};
    for (const Range& range : ranges) {
        recording.asked.clear();
        const QRect box = TextPaneRangeExtents(recording, offset(range.first.line, range.first.column),
                                               offset(range.last.line, range.last.column) + 1);
        EXPECT_EQ(recording.asked, (std::set<int>{range.first.line, range.first.line + 1, range.last.line}))
            << range.first.line << ".." << range.last.line;
        EXPECT_TRUE(box.contains(onScreen(pane.CharacterRect(range.first))) &&
                    box.contains(onScreen(pane.CharacterRect(range.last))))
            << range.first.line << ".." << range.last.line;
        // Samples every 97th line between the two, checking that its last character falls inside
        // the box.
        for (int line = range.first.line + 1; line < range.last.line; line += 97)
            EXPECT_TRUE(box.contains(onScreen(pane.CharacterRect({line, LineLength(pane.Lines(), line) - 1}))))
                << line;
        EXPECT_EQ(box.top(), onScreen(pane.CharacterRect(range.first)).top());
        EXPECT_EQ(box.bottom(), onScreen(pane.CharacterRect(range.last)).bottom());
        EXPECT_EQ(box.left(), left);
        EXPECT_LE(std::abs(box.width() - pane.TextWidth()), 1.0) << box.width() << " against " << pane.TextWidth();
    }
}

// A line's shaped characters are kept while in use, and worked out again once the line changes.
TEST_F(PaneAccessibilityTest, CharacterPlacesFollowAChangedLine) {
    // Offset 12 is {1, 3}.
    const QRect before = text_->characterRect(12);  // "Bloom=True": the 'o' after "Blo"
    pane_.Lines().Put(1, "WWWWWWWWWWWWWWWW");  // as long as the line was
    EXPECT_GT(text_->characterRect(12).left(), before.left());
    pane_.Lines().Put(1, "Bloom=True ;note");
    EXPECT_EQ(text_->characterRect(12), before);
    pane_.Lines().Delete(0);
    EXPECT_EQ(text_->characterRect(3), before.translated(0, -pane_.RowRect(0).height()));
}

// The offsets stay in step with the lines through every kind of change.
TEST_F(PaneAccessibilityTest, TheTextStaysInStepWithEveryChange) {
    ASSERT_EQ(text_->characterCount(), 29);
    TStrings& lines = pane_.Lines();
    const auto whole = [&] { return text_->text(0, text_->characterCount()); };
    // "Bloom=FALSE" is 11 long, so the text is now 24 characters.
    lines.Put(1, "Bloom=FALSE");
    EXPECT_EQ(whole(), QString::fromUtf16(u"[Visual]\nBloom=FALSE\nx=\u00E9"));
    lines.Add("UseVsync=TRUE");
    EXPECT_EQ(whole(), QString::fromUtf16(u"[Visual]\nBloom=FALSE\nx=\u00E9\nUseVsync=TRUE"));
    int start = -1, end = -1;
    // The added line starts at 25, so offset 26 lies in it.
    EXPECT_EQ(text_->textAtOffset(26, QAccessible::LineBoundary, &start, &end), "UseVsync=TRUE");
    lines.Delete(0);
    EXPECT_EQ(whole(), QString::fromUtf16(u"Bloom=FALSE\nx=\u00E9\nUseVsync=TRUE"));
    // 11 + 1 + 3 + 1 + 13 = 29.
    EXPECT_EQ(text_->characterCount(), 29);
    lines.Delete(2);
    lines.Delete(1);
    lines.Delete(0);
    EXPECT_EQ(text_->characterCount(), 0);
    lines.Add("a");
    EXPECT_EQ(whole(), "a");
    lines.SetLines({"[Visual]", "Bloom=True"});
    // Offset 12 is again 'o' in "Bloom" (9 + 3), after a whole new set of lines.
    EXPECT_EQ(text_->textAtOffset(12, QAccessible::WordBoundary, &start, &end), "Bloom");
}

}  // namespace
