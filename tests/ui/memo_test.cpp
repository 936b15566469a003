// Windows-1252 display, and the message pane's lines (Memo2, a QPlainTextEdit): one-block updates, and a
// document of 10 MB. Memo1's own pane is tested in text_pane_test.cpp.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <string>
#include <vector>

#include "support/lines_of.h"
#include "ui/window/memo_lines.h"
#include "ui/pane/windows1252.h"
#include "window_fixture.h"

namespace {

// The five bytes that Windows-1252 leaves undefined come out as the code points of the same
// number, and the bytes from 0xA0 up come out as the same numbers in Latin-1. Lines are joined
// with "\n" and get no trailing newline, so an empty list and a list of one empty line both give
// "".
TEST(Windows1252, DecodesEveryByte) {
    EXPECT_EQ(DecodeWindows1252("Bloom=True"), "Bloom=True");
    EXPECT_EQ(DecodeWindows1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(DecodeWindows1252("\x81\x8D\x8F\x90\x9D"), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(DecodeWindows1252("\x9F\xA0\xE9\xFF"), QString::fromUtf16(u"\u0178\u00A0\u00E9\u00FF"));
    EXPECT_EQ(DecodeWindows1252("\x93q\x94 \x96"), QString::fromUtf16(u"\u201Cq\u201D \u2013"));
    EXPECT_EQ(DecodeWindows1252Lines(ListOf({})), "");
    EXPECT_EQ(DecodeWindows1252Lines(ListOf({""})), "");
    EXPECT_EQ(DecodeWindows1252Lines(ListOf({"a", "", "\xE4"})), QString::fromUtf16(u"a\n\n\u00E4"));
}

// pane_ is declared before lines_, so it is already built when lines_ is handed it, since members
// are initialised in declaration order.
class PaneTest : public testing::Test {
protected:
    QPlainTextEdit pane_;
    MemoLines lines_{pane_};

    // Walks the pane's document from its first block to its last, so the result lines up entry for
    // entry with the line list.
    std::vector<QString> Blocks() const {
        std::vector<QString> blocks;
        for (QTextBlock b = pane_.document()->firstBlock(); b.isValid(); b = b.next()) blocks.push_back(b.text());
        return blocks;
    }
    // The pane shows exactly the lines (an empty list is one empty block).
    void ExpectInStep() const {
        std::vector<QString> expected;
        for (const std::string& line : LinesOf(lines_)) expected.push_back(DecodeWindows1252(line));
        // A QTextDocument always holds at least one block.
        if (expected.empty()) expected.push_back(QString());
        EXPECT_EQ(Blocks(), expected);
    }
};

// A check follows every call, so a change that leaves the pane out of step fails at the call that
// made it. The deletes hit the first line, a middle line and the last line, until the list is
// empty.
TEST_F(PaneTest, FollowsEveryKindOfChange) {
    lines_.SetLines({"[A]", "x=\xE9", "y=2"});
    ExpectInStep();
    lines_.Put(1, "x=3");
    ExpectInStep();
    lines_.Add("z=4");
    ExpectInStep();
    lines_.Delete(0);
    ExpectInStep();
    lines_.Delete(1);
    ExpectInStep();
    lines_.Delete(lines_.Count() - 1);
    ExpectInStep();
    lines_.Delete(0);
    ExpectInStep();
    // After Clear-like emptying, three Adds must give exactly three blocks: the document's lone
    // empty block has to be reused, not kept beside them.
    lines_.Add("");
    lines_.Add("");
    lines_.Add("last");
    ExpectInStep();
    EXPECT_EQ(pane_.document()->blockCount(), 3);
    lines_.Clear();
    ExpectInStep();
    lines_.SetValues("Bloom", "TRUE");
    ExpectInStep();
}

TEST_F(PaneTest, AOneLineRewriteTouchesOnlyThatLinesBlock) {
    std::vector<std::string> text;
    // This gives 1000 lines, "Key0=0" through "Key999=999".
    for (int i = 0; i < 1000; ++i) text.push_back("Key" + std::to_string(i) + "=" + std::to_string(i));
    lines_.SetLines(text);
    QTextDocument* document = pane_.document();
    // Marks on the blocks survive only if no block is rebuilt.
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next()) b.setUserState(7);
    const QTextBlock target = document->findBlockByNumber(500);
    const int start = target.position();
    std::vector<std::tuple<int, int, int>> changes;
    QObject::connect(document, &QTextDocument::contentsChange,
                     [&](int position, int removed, int added) { changes.emplace_back(position, removed, added); });
    lines_.SetValues("key500", "TRUE");
    EXPECT_EQ(lines_.Strings(500), "key500=TRUE");
    EXPECT_EQ(document->findBlockByNumber(500).text(), "key500=TRUE");
    ASSERT_FALSE(changes.empty());
    // Each change must stay inside block 500: it starts at or after the block's start, it removes
    // no more than the 10 characters of "Key500=500", and it adds no more than the 11 characters
    // of "key500=TRUE".
    for (const auto& [position, removed, added] : changes) {
        EXPECT_GE(position, start);
        EXPECT_LE(position + removed, start + static_cast<int>(std::string("Key500=500").size()));
        EXPECT_LE(added, static_cast<int>(std::string("key500=TRUE").size()));
    }
    EXPECT_EQ(document->blockCount(), 1000);
    int marked = 0;
    // The bool adds 1 for each block that still carries the mark.
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next()) marked += b.userState() == 7;
    EXPECT_GE(marked, 999);  // every block kept, the rewritten one at most lost its mark
}

// A document of about 10 MB is shown whole, one block per line, and a one-line rewrite in it changes that
// line's block alone.
TEST(LargeDocument, TenMegabytesShowWholeAndARewriteTouchesOneBlock) {
    QPlainTextEdit pane;
    // No wrapping and no undo history, for 10 MB of text.
    pane.setLineWrapMode(QPlainTextEdit::NoWrap);
    pane.setUndoRedoEnabled(false);
    pane.resize(337, 377);
    // The pane is shown and exposed, so the repaint below paints a real viewport.
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    MemoLines lines(pane);
    std::vector<std::string> text;
    std::size_t bytes = 0;
    // The + 2 counts a two-byte line end, so the loop stops once the text passes 10 × 1024 × 1024
    // bytes.
    for (int i = 0; bytes < 10u * 1024 * 1024; ++i) {
        text.push_back("SomeEngineSetting" + std::to_string(i) + "=Value \xE9 " + std::to_string(i * 7));
        bytes += text.back().size() + 2;
    }
    // Placing this line last makes the rewrite fall in the final block.
    text.push_back("Bloom=True");
    lines.SetLines(std::move(text));
    pane.viewport()->repaint();
    QTextDocument* document = pane.document();
    ASSERT_EQ(document->blockCount(), lines.Count());
    EXPECT_EQ(document->findBlockByNumber(1).text(), QString::fromUtf16(u"SomeEngineSetting1=Value \u00E9 7"));
    // This is taken before the rewrite. Every change must start in the last block and remove at
    // most its 10 characters.
    const int lastStart = document->lastBlock().position();
    int changes = 0;
    QObject::connect(document, &QTextDocument::contentsChange, [&](int position, int removed, int) {
        ++changes;
        EXPECT_GE(position, lastStart);
        EXPECT_LE(position + removed, lastStart + static_cast<int>(std::string("Bloom=True").size()));
    });
    lines.SetValues("Bloom", "TRUE");
    EXPECT_GE(changes, 1);
    EXPECT_EQ(document->blockCount(), lines.Count());
    EXPECT_EQ(document->lastBlock().text(), "Bloom=TRUE");
}

}  // namespace
