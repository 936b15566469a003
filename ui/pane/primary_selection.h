#pragma once

#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include "ui/pane/text_position.h"

class PaneText;

// The primary selection (X11) of a text pane: the text between two positions of the pane, made only when
// another program asks for it, so that selecting a whole large file copies nothing until it is pasted. The
// pane gives it up once the lines under it change, which would make it other text than was selected.
class PrimarySelection final : public QMimeData {
    Q_OBJECT
public:
    PrimarySelection(PaneText& pane, TextPosition from, TextPosition to);
    // Whether any of the lines [first, last] is one the text comes from.
    bool Spans(int first, int last) const;
    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    // The pane's widget tells whether the pane is still there.
    QPointer<QWidget> widget_;
    PaneText& pane_;
    TextPosition from_;
    TextPosition to_;
};
