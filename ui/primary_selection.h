#pragma once

#include <QMimeData>
#include <QPointer>

#include "ui/text_position.h"

class TextPane;

// The primary selection (X11) of a text pane: the text between two positions of the pane, made only when
// another program asks for it, so that selecting a whole large file copies nothing until it is pasted.
class PrimarySelection final : public QMimeData {
    Q_OBJECT
public:
    PrimarySelection(TextPane& pane, TextPosition from, TextPosition to);
    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QPointer<TextPane> pane_;
    TextPosition from_;
    TextPosition to_;
};
