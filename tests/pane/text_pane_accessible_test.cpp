// Memo1's pane as a screen reader sees it through Qt's accessible text interface, and the events it sends.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

#include "pane_font.h"
#include "ui/pane/text_pane.h"

namespace {

class PaneAccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        pane_.setFont(PaneFont());
        pane_.resize(337, 377);
        pane_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane_));
        pane_.Lines().SetLines({"[Engine]", "Bloom=True ;note", "x=\xE9"});  // "[Engine]\nBloom=True ;note\nx=é"
        text_ = QAccessible::queryAccessibleInterface(&pane_)->textInterface();
        ASSERT_NE(text_, nullptr);
    }
    QString At(int offset, QAccessible::TextBoundaryType boundary, int& start, int& end) const {
        return text_->textAtOffset(offset, boundary, &start, &end);
    }

    TextPane pane_;
    QAccessibleTextInterface* text_ = nullptr;
};

TEST_F(PaneAccessibilityTest, TheTextByOffsetAndItsBoundaries) {
    EXPECT_EQ(text_->characterCount(), 29);
    EXPECT_EQ(text_->text(0, 29), QString::fromUtf16(u"[Engine]\nBloom=True ;note\nx=\u00E9"));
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
        {0, QAccessible::LineBoundary, u"[Engine]\n", 0, 9},
        {3, QAccessible::NoBoundary, u"[Engine]\nBloom=True ;note\nx=\u00E9", 0, 29},
    };
    for (const auto& u : units) {
        int start = -1, end = -1;
        EXPECT_EQ(At(u.offset, u.boundary, start, end), QString::fromUtf16(u.text)) << u.offset;
        EXPECT_EQ(start, u.start) << u.offset;
        EXPECT_EQ(end, u.end) << u.offset;
    }
    int start = -1, end = -1;
    EXPECT_EQ(text_->textBeforeOffset(11, QAccessible::LineBoundary, &start, &end), "[Engine]\n");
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
    pane_.Select({2, 0}, {0, 1});
    text_->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 26);
    text_->removeSelection(0);
    EXPECT_EQ(text_->selectionCount(), 0);
}

TEST_F(PaneAccessibilityTest, CharacterPlacesOnScreen) {
    const QRect b = text_->characterRect(9);
    EXPECT_EQ(b.topLeft(), pane_.viewport()->mapToGlobal(pane_.CharacterRect({1, 0}).topLeft().toPoint()));
    EXPECT_GT(b.width(), 0);
    EXPECT_EQ(b.height(), pane_.RowRect(1).height());
    EXPECT_EQ(text_->offsetAtPoint(b.center()), 9);
    EXPECT_EQ(text_->offsetAtPoint(text_->characterRect(27).center()), 27);
    EXPECT_EQ(text_->offsetAtPoint(pane_.mapToGlobal(QPoint(-50, -50))), -1);
}

// The offsets stay in step with the lines through every kind of change.
TEST_F(PaneAccessibilityTest, TheTextStaysInStepWithEveryChange) {
    ASSERT_EQ(text_->characterCount(), 29);
    TStrings& lines = pane_.Lines();
    const auto whole = [&] { return text_->text(0, text_->characterCount()); };
    lines.Put(1, "Bloom=FALSE");
    EXPECT_EQ(whole(), QString::fromUtf16(u"[Engine]\nBloom=FALSE\nx=\u00E9"));
    lines.Add("UseVsync=TRUE");
    EXPECT_EQ(whole(), QString::fromUtf16(u"[Engine]\nBloom=FALSE\nx=\u00E9\nUseVsync=TRUE"));
    int start = -1, end = -1;
    EXPECT_EQ(text_->textAtOffset(26, QAccessible::LineBoundary, &start, &end), "UseVsync=TRUE");
    lines.Delete(0);
    EXPECT_EQ(whole(), QString::fromUtf16(u"Bloom=FALSE\nx=\u00E9\nUseVsync=TRUE"));
    EXPECT_EQ(text_->characterCount(), 29);
    lines.Delete(2);
    lines.Delete(1);
    lines.Delete(0);
    EXPECT_EQ(text_->characterCount(), 0);
    lines.Add("a");
    EXPECT_EQ(whole(), "a");
    lines.SetLines({"[Engine]", "Bloom=True"});
    EXPECT_EQ(text_->textAtOffset(12, QAccessible::WordBoundary, &start, &end), "Bloom");
}

}  // namespace
