#pragma once

#include "lines/line_list.h"

class QPlainTextEdit;

// The lines of the message pane (Memo2), a QPlainTextEdit: the lines stay bytes and the pane shows them
// decoded as Windows-1252. A whole replacement renders the pane once; adding, changing
// or deleting one line touches only that line's block, so a handler's one-line rewrite never re-renders
// the document.
class MemoLines final : public TStrings {
public:
    explicit MemoLines(QPlainTextEdit& pane) : pane_(pane) {}

protected:
    void LinesReplaced() override;
    void LineAdded(int index) override;
    void LineChanged(int index) override;
    void LineDeleted(int index) override;

private:
    QPlainTextEdit& pane_;
};
