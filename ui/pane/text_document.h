#pragma once

#include <QObject>

#include "lines/line_list.h"

// Lines [first, first + count).
struct LineRange {
    int first = 0;
    int count = 0;
    friend bool operator==(const LineRange&, const LineRange&) = default;
};

// The document: the lines being edited, the only copy of their text. Whoever shows them observes the
// document: each change is told once it is made, with the lines it touched. A line list adds, changes and
// deletes one line at a time, so those changes touch one line (the line as it is now, or the deleted line
// as it was); a replacement touches every line the document now holds.
class TextDocument final : public QObject, public TStrings {
    Q_OBJECT
public:
    enum class Change { Replaced, Added, Changed, Deleted };
    Q_ENUM(Change)

    explicit TextDocument(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void LinesChanged(TextDocument::Change change, LineRange lines);

protected:
    void LinesReplaced() override { emit LinesChanged(Change::Replaced, {0, Count()}); }
    void LineAdded(int index) override { emit LinesChanged(Change::Added, {index, 1}); }
    void LineChanged(int index) override { emit LinesChanged(Change::Changed, {index, 1}); }
    void LineDeleted(int index) override { emit LinesChanged(Change::Deleted, {index, 1}); }
};
