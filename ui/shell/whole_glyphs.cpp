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

// The character's outline with its pen position at 0, in the font's pixels.
QPainterPath OutlineOf(const QFont& font, QChar character) {
    QPainterPath outline;
    outline.addText(0, 0, font, QString(character));
    return outline;
}

// Where the outline lies along its row, in device pixels from the pen position.
InkSpan OutlineSpan(const QPainterPath& outline, qreal scale) {
    const QRectF box = outline.boundingRect();
    if (outline.isEmpty() || box.isEmpty()) return {};
    return {true, box.left() * scale, box.right() * scale};
}

// How much of each pixel of `box` the pen covers in an image of black ink on white.
InkGrid GridOf(const QImage& image, const QRect& box) {
    InkGrid grid{box.width(), box.height(), {}};
    grid.coverage.reserve(std::size_t(grid.width) * std::size_t(grid.height));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) grid.coverage.push_back(float(255 - qGray(row[x])) / 255.0F);
    }
    return grid;
}

// Draws characters, and fills their outlines, one at a time on one white picture, each with room around it.
class CharacterCanvas {
public:
    CharacterCanvas(const QFont& font, qreal scale)
        : metrics_(font),
          // The pen stands on a whole device pixel at every scale of a quarter step, as the window's text does,
          // so the outline is filled on the baseline the system draws the character on.
          pen_(4 * std::ceil((kPad + metrics_.height()) / 4), 4 * std::ceil((kPad + metrics_.ascent()) / 4)),
          image_(QSizeF(pen_.x() + metrics_.maxWidth() + metrics_.height() + kPad, pen_.y() + metrics_.descent() + kPad)
                         .toSize() * scale,
                 QImage::Format_ARGB32_Premultiplied),
          scale_(scale) {
        image_.setDevicePixelRatio(scale);
        painter_.begin(&image_);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
    }

    // Draws the character as the system does; where its ink lies from the pen position.
    InkSpan Draw(QChar character) {
        painter_.fillRect(image_.rect(), Qt::white);
        painter_.drawText(pen_, QString(character));
        return DrawnSpan(image_, pen_.x() * scale_);
    }

    // The device pixels around the outline at the pen position, with room for ink drawn a pixel or two off it.
    QRect AroundOutline(const QPainterPath& outline) const {
        const QRectF box = outline.boundingRect().translated(pen_);
        const QRectF device(box.topLeft() * scale_, box.size() * scale_);
        return device.toAlignedRect().adjusted(-kRoom, -kRoom, kRoom, kRoom) & image_.rect();
    }

    // How much of each pixel of `box` the character last drawn covers.
    InkGrid Drawn(const QRect& box) const { return GridOf(image_, box); }

    // The outline filled at the pen position, its edges shaded by how much of a pixel they cover, in `box`.
    InkGrid Filled(const QPainterPath& outline, const QRect& box) {
        painter_.fillRect(QRectF(QPointF(box.topLeft()) / scale_, QSizeF(box.size()) / scale_), Qt::white);
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.translate(pen_);
        painter_.fillPath(outline, Qt::black);
        painter_.restore();
        return GridOf(image_, box);
    }

private:
    static constexpr int kPad = 4;
    static constexpr int kRoom = 2;
    QFontMetricsF metrics_;
    QPointF pen_;
    QImage image_;
    qreal scale_;
    QPainter painter_;
};

// The box of `grid`'s pixels covered by at least `level`, in pixel edges: columns from `left` to before `right`,
// rows from `top` to before `bottom`. Empty (right 0) without such a pixel.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

InkBox BoxOf(const InkGrid& grid, float level) {
    InkBox box{grid.width, grid.height, 0, 0};
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.At(x, y) >= level) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.right == 0 ? InkBox{} : box;
}

// The column of the box `to` that the middle of column `x` of the box `from` falls on, the one laid onto the other.
int ColumnOnto(int x, InkBox from, InkBox to) {
    const double share = (x + 0.5 - from.left) / (from.right - from.left);
    return to.left + int(std::floor(share * (to.right - to.left)));
}

// Whether `grid` has ink within a pixel of (x, y).
bool InkNear(const InkGrid& grid, int x, int y) {
    for (int ny = std::max(0, y - 1); ny <= std::min(grid.height - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(grid.width - 1, x + 1); ++nx)
            if (grid.At(nx, ny) >= kDrawnCoverage) return true;
    return false;
}

// The pixels of the outline's strokes in its box `from` with no drawn ink near their place: 1 for those, row by row.
std::vector<char> StrokePixelsNotDrawn(const InkGrid& outline, const InkGrid& drawn, InkBox from, InkBox to) {
    std::vector<char> lost(outline.coverage.size(), 0);
    for (int y = from.top; y < from.bottom; ++y)
        for (int x = from.left; x < from.right; ++x)
            if (outline.At(x, y) >= kStrokeCoverage && !InkNear(drawn, ColumnOnto(x, from, to), y))
                lost[std::size_t(y) * std::size_t(outline.width) + std::size_t(x)] = 1;
    return lost;
}

// The outline's ink in the piece of `lost` pixels joined to pixel `start` by a side or a corner; clears them.
float LostPiece(const InkGrid& outline, std::vector<char>& lost, std::size_t start) {
    const auto width = std::size_t(outline.width);
    float ink = 0;
    std::vector<std::size_t> open{start};
    lost[start] = 0;
    while (!open.empty()) {
        const std::size_t at = open.back();
        open.pop_back();
        ink += outline.coverage[at];
        const int x = int(at % width), y = int(at / width);
        for (int ny = std::max(0, y - 1); ny <= std::min(outline.height - 1, y + 1); ++ny)
            for (int nx = std::max(0, x - 1); nx <= std::min(outline.width - 1, x + 1); ++nx) {
                const std::size_t next = std::size_t(ny) * width + std::size_t(nx);
                if (!lost[next]) continue;
                lost[next] = 0;
                open.push_back(next);
            }
    }
    return ink;
}

}  // namespace

bool EveryStrokeDrawn(const InkGrid& outline, const InkGrid& drawn) {
    const InkBox from = BoxOf(outline, kOutlineBoxCoverage);
    if (from.right == 0) return true;
    const InkBox to = BoxOf(drawn, kDrawnCoverage);
    if (to.right == 0) return false;
    std::vector<char> lost = StrokePixelsNotDrawn(outline, drawn, from, to);
    for (std::size_t at = 0; at < lost.size(); ++at)
        if (lost[at] && LostPiece(outline, lost, at) >= kLostInk) return false;
    return true;
}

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

namespace {

// The first `most` characters of `characters` that `font` does not draw whole at `scale`, in their order.
QString FirstCharactersNotWhole(const QFont& font, qreal scale, const QString& characters, int most) {
    CharacterCanvas canvas(font, scale);
    QString broken;
    for (const QChar character : characters) {
        const QPainterPath outline = OutlineOf(font, character);
        const InkSpan outlineSpan = OutlineSpan(outline, scale);
        const InkSpan drawnSpan = canvas.Draw(character);
        bool whole = DrawnWhole(outlineSpan, drawnSpan);
        if (whole && outlineSpan.inked) {
            const QRect box = canvas.AroundOutline(outline);
            const InkGrid drawn = canvas.Drawn(box);
            whole = EveryStrokeDrawn(canvas.Filled(outline, box), drawn);
        }
        if (!whole) broken.append(character);
        if (broken.size() == most) break;
    }
    return broken;
}

}  // namespace

QString CharactersNotWhole(const QFont& font, qreal scale, const QString& characters) {
    return FirstCharactersNotWhole(font, scale, characters, int(characters.size()));
}

bool DrawsWhole(const QFont& font, qreal scale) {
    return FirstCharactersNotWhole(font, scale, WindowCharacters(), 1).isEmpty();
}
