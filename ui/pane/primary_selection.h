#pragma once

#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include "ui/pane/text_position.h"

class PaneText;

// The primary selection (X11) of a text pane: the text between two positions of the pane, made only when
// another program asks for it, so that selecting a whole large file copies nothing until it is pasted.
class PrimarySelection final : public QMimeData {
    Q_OBJECT
public:
    PrimarySelection(PaneText& pane, TextPosition from, TextPosition to);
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
