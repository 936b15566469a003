#include "ui/shell/whole_glyphs.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

int LeftmostInkedColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (Inked(image, x, y)) return x;
    return -1;
}

QImage DrawnLetter(const QFont& font, QChar letter, qreal scale) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(letter) * 2 + 8, metrics.height() + 8);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4 + metrics.horizontalAdvance(letter) / 2.0, 4 + metrics.ascent()), QString(letter));
    return image;
}

}  // namespace

LeftInk LeftInkOf(const QImage& image) {
    LeftInk ink;
    const int left = LeftmostInkedColumn(image);
    if (left < 0) return ink;
    const int right = std::min(left + 1, image.width() - 1);
    for (int y = 0; y < image.height(); ++y) {
        bool row = false;
        for (int x = 0; x < image.width() && !row; ++x) row = Inked(image, x, y);
        if (!row) continue;
        ++ink.height;
        if (Inked(image, left, y) || Inked(image, right, y)) ++ink.stemRows;
    }
    return ink;
}

bool StemWhole(LeftInk ink) { return ink.height > 0 && ink.stemRows * 5 >= ink.height * 3; }

bool DrawsWhole(const QFont& font, qreal scale) {
    for (const QChar letter : QStringLiteral("LDFU"))
        if (!StemWhole(LeftInkOf(DrawnLetter(font, letter, scale)))) return false;
    return true;
}
