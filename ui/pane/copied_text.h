#pragma once

#include <QMimeData>

#include "lines/line_list.h"
#include "ui/pane/text_position.h"

// Text copied from a text pane, as the clipboard holds it: the lines as they were when copied and the two
// positions the text runs between. The text itself is made only when someone asks for it, in the form asked
// for (UTF-8 bytes, or Qt's text), and is not kept. The lines are a copy that shares the document's bytes and
// line places, so holding them costs the lines rewritten since the document was read (and the places, once the
// document changes a line), never the text again; later changes to the document do not reach them, and the
// bytes stay as long as the clipboard holds this.
class CopiedText final : public QMimeData {
    Q_OBJECT
public:
    CopiedText(const TStrings& lines, TextPosition from, TextPosition to);
    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    TStringList lines_;
    TextPosition from_;
    TextPosition to_;
};
