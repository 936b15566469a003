#pragma once

#include <QFont>

// The font the pane's tests show their lines in: a face Debian has (fonts-liberation2) at the pixel size
// of the window's font, so the rows are as high and as wide as in the window.
inline QFont PaneFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}
