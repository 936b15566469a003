#include "ui/pane/copied_text.h"

#include "ui/pane/text_between.h"

CopiedText::CopiedText(const TStrings& lines, TextPosition from, TextPosition to) : from_(from), to_(to) {
    lines_.Assign(lines);
}

QStringList CopiedText::formats() const { return {kPlainText}; }

bool CopiedText::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

// Another program pasting asks for bytes; Qt's own text() and the platforms that convert text themselves ask
// for a QString.
QVariant CopiedText::retrieveData(const QString& mimeType, QMetaType type) const {
    if (mimeType != kPlainText) return {};
    if (type.id() == QMetaType::QByteArray) return Utf8Between(lines_, from_, to_);
    return TextBetween(lines_, from_, to_);
}
