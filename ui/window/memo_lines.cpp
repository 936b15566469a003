#include "ui/window/memo_lines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/pane/windows1252.h"

// The pane holds one block per line; an empty list is the one empty block of an empty document, so a
// list of one empty line looks the same and the block count alone cannot tell them apart: Count() does.

void MemoLines::LinesReplaced() { pane_.setPlainText(DecodeWindows1252Lines(*this)); }

void MemoLines::LineAdded(int index) {
    QScrollBar* bar = pane_.verticalScrollBar();
    const bool followEnd = bar->value() == bar->maximum();
    QTextDocument* document = pane_.document();
    QTextCursor cursor(document);
    if (Count() == 1) {
        cursor.select(QTextCursor::Document);
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
    }
    cursor.insertText(DecodeWindows1252(Strings(index)));
    if (followEnd) bar->setValue(bar->maximum());
}

void MemoLines::LineChanged(int index) {
    QTextCursor cursor(pane_.document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(DecodeWindows1252(Strings(index)));
}

void MemoLines::LineDeleted(int index) {
    QTextDocument* document = pane_.document();
    if (Count() == 0) {
        pane_.clear();
        return;
    }
    const QTextBlock block = document->findBlockByNumber(index);
    QTextCursor cursor(document);
    if (block.next().isValid()) {
        // The line and the break after it.
        cursor.setPosition(block.position());
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        // The last line and the break before it.
        cursor.setPosition(block.previous().position() + block.previous().length() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}
