#pragma once

#include "settings/line_list.h"

class QPlainTextEdit;

// The lines of a text pane (Memo1, Memo2): the lines themselves stay the one copy of the text, as bytes;
// the pane shows them decoded as Windows-1252. A whole replacement renders the pane once; adding, changing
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
