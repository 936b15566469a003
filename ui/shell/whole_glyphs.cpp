#include "ui/shell/whole_glyphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ui/pane/windows1252.h"

namespace {

bool Inked(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

int LeftmostInkedColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (Inked(image, x, y)) return x;
    return -1;
}

// Any shade of the pen on the white ground: antialiasing draws a stroke's edge in light grey.
bool ColumnTouched(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (qGray(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) < 250) return true;
    return false;
}

// The columns the pen touched in the image, from `origin` (the pen position, in device pixels).
InkSpan DrawnSpan(const QImage& image, double origin) {
    int left = 0;
    while (left < image.width() && !ColumnTouched(image, left)) ++left;
    if (left == image.width()) return {};
    int right = image.width();
    while (!ColumnTouched(image, right - 1)) --right;
    return {true, left - origin, right - origin};
}

// The character's outline at the pen position 0, in device pixels.
InkSpan OutlineSpan(const QFont& font, QChar character, qreal scale) {
    QPainterPath outline;
    outline.addText(0, 0, font, QString(character));
    const QRectF box = outline.boundingRect();
    if (outline.isEmpty() || box.isEmpty()) return {};
    return {true, box.left() * scale, box.right() * scale};
}

// Draws characters one at a time on one white picture, each with room around it.
class CharacterCanvas {
public:
    CharacterCanvas(const QFont& font, qreal scale)
        : metrics_(font),
          // The pen stands on a whole device pixel at every scale of a quarter step, as the window's text does.
          pen_(4 * std::ceil((kPad + metrics_.height()) / 4), kPad + metrics_.ascent()),
          image_(QSizeF(pen_.x() + metrics_.maxWidth() + metrics_.height() + kPad, metrics_.height() + 2 * kPad)
                         .toSize() * scale,
                 QImage::Format_ARGB32_Premultiplied),
          scale_(scale) {
        image_.setDevicePixelRatio(scale);
        painter_.begin(&image_);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
    }

    InkSpan Drawn(QChar character) {
        painter_.fillRect(image_.rect(), Qt::white);
        painter_.drawText(pen_, QString(character));
        return DrawnSpan(image_, pen_.x() * scale_);
    }

private:
    static constexpr int kPad = 4;
    QFontMetricsF metrics_;
    QPointF pen_;
    QImage image_;
    qreal scale_;
    QPainter painter_;
};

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

bool DrawnWhole(InkSpan outline, InkSpan drawn) {
    if (!outline.inked) return true;
    if (!drawn.inked) return false;
    return drawn.left - outline.left <= kCutLeftSlack && outline.right - drawn.right <= kCutRightSlack &&
           outline.left - drawn.left <= kShiftSlack && drawn.right - outline.right <= kShiftSlack;
}

QString WindowCharacters() {
    QString characters;
    for (int byte = 0x21; byte <= 0xFF; ++byte) {
        const QChar character = DecodeWindows1252(static_cast<unsigned char>(byte));
        if (character.isPrint() && !character.isSpace()) characters.append(character);
    }
    return characters;
}

QString CharactersNotWhole(const QFont& font, qreal scale, const QString& characters) {
    CharacterCanvas canvas(font, scale);
    QString broken;
    for (const QChar character : characters)
        if (!DrawnWhole(OutlineSpan(font, character, scale), canvas.Drawn(character))) broken.append(character);
    return broken;
}

bool DrawsWhole(const QFont& font, qreal scale) { return CharactersNotWhole(font, scale, WindowCharacters()).isEmpty(); }
