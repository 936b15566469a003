#pragma once

#include <QByteArray>
#include <QString>

#include "lines/line_list.h"
#include "ui/pane/text_position.h"

// The text between two positions of the lines, in either order and clamped to the lines, with the lines joined
// by "\n": as the pane shows it, and in UTF-8 for whoever asks for bytes. Each is made in one allocation of
// its exact size, straight from the lines' bytes.
QString TextBetween(const TStrings& lines, TextPosition a, TextPosition b);
QByteArray Utf8Between(const TStrings& lines, TextPosition a, TextPosition b);

// The one form the clipboard and the primary selection give the text in: UTF-8 bytes when bytes are asked
// for, else Qt's text.
inline const QString kPlainText = QStringLiteral("text/plain");
