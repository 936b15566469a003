/*
 * Builds the selected text only when another program asks for it, as UTF-8 bytes or as Qt text,
 * and tells the pane whether a range of lines overlaps the lines it is read from.
 */
#include "ui/pane/primary_selection.h"

#include "ui/pane/pane_text.h"
#include "ui/pane/text_between.h"

PrimarySelection::PrimarySelection(PaneText& pane, TextPosition from, TextPosition to)
    : widget_(pane.Widget()), pane_(pane), from_(from), to_(to) {}

bool PrimarySelection::Spans(int first, int last) const {
    const auto [from, to] = Ordered(from_, to_);
    return first <= to.line && last >= from.line;
}

QStringList PrimarySelection::formats() const { return {kPlainText}; }

bool PrimarySelection::hasFormat(const QString& mimeType) const { return mimeType == kPlainText; }

QVariant PrimarySelection::retrieveData(const QString& mimeType, QMetaType type) const {
    // Once the pane's widget is destroyed, the pane is not read and an empty variant is returned.
    if (mimeType != kPlainText || !widget_) return {};
    if (type.id() == QMetaType::QByteArray) return Utf8Between(pane_.Lines(), from_, to_);
    return pane_.TextBetween(from_, to_);
}
