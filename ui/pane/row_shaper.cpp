#include "ui/pane/row_shaper.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/pane/windows1252.h"

namespace {

// The long lines whose chunk starts are kept; more are dropped all at once and worked out again when painted.
constexpr std::size_t kKeptLongLines = 64;

std::string_view ChunkBytes(std::string_view bytes, int chunk) {
    const std::size_t start = static_cast<std::size_t>(chunk) * RowShaper::kChunk;
    return bytes.substr(std::min(start, bytes.size()), RowShaper::kChunk);
}

}  // namespace

int ChunkCount(std::size_t size) {
    const std::size_t chunks = size == 0 ? 1 : (size + RowShaper::kChunk - 1) / RowShaper::kChunk;
    return static_cast<int>(std::min<std::size_t>(chunks, INT_MAX / RowShaper::kChunk));
}

void RowShaper::SetFont(const QFont& font) {
    font_ = font;
    const QFontMetricsF metrics(font);
    // A shaped row is as high as its font's ascent and descent, in whole pixels.
    rowHeight_ = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent()));
    for (int byte = 0; byte < 256; ++byte)
        advances_[static_cast<std::size_t>(byte)] = metrics.horizontalAdvance(DecodeWindows1252(static_cast<unsigned char>(byte)));
    Forget();
}

std::unique_ptr<QTextLayout> RowShaper::Shape(std::string_view bytes, int chunk) const {
    auto layout = std::make_unique<QTextLayout>(DecodeWindows1252(ChunkBytes(bytes, chunk)), font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine row = layout->createLine();
    row.setLineWidth(0);
    row.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

const std::vector<double>& RowShaper::ChunkStarts(int line, std::string_view bytes) const {
    auto found = chunkStarts_.find(line);
    if (found != chunkStarts_.end()) return found->second;
    if (chunkStarts_.size() >= kKeptLongLines) chunkStarts_.clear();
    std::vector<double> starts(static_cast<std::size_t>(ChunkCount(bytes.size())));
    double x = 0;
    for (std::size_t chunk = 0; chunk < starts.size(); ++chunk) {
        starts[chunk] = x;
        for (const char byte : ChunkBytes(bytes, static_cast<int>(chunk))) x += advances_[static_cast<unsigned char>(byte)];
    }
    return chunkStarts_.emplace(line, std::move(starts)).first->second;
}

double RowShaper::ChunkStart(int line, std::string_view bytes, int chunk) const {
    if (chunk == 0) return 0;
    return ChunkStarts(line, bytes)[static_cast<std::size_t>(chunk)];
}

int RowShaper::ChunkAt(int line, std::string_view bytes, double x) const {
    if (ChunkCount(bytes.size()) == 1) return 0;
    const std::vector<double>& starts = ChunkStarts(line, bytes);
    const auto after = std::upper_bound(starts.begin(), starts.end(), x);
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

double RowShaper::Width(int line, std::string_view bytes) const {
    const int last = ChunkCount(bytes.size()) - 1;
    return ChunkStart(line, bytes, last) + Shape(bytes, last)->lineAt(0).naturalTextWidth();
}

double RowShaper::XOf(int line, std::string_view bytes, int column) const {
    const int chunk = std::min(column / kChunk, ChunkCount(bytes.size()) - 1);
    return ChunkStart(line, bytes, chunk) + Shape(bytes, chunk)->lineAt(0).cursorToX(column - chunk * kChunk);
}

int RowShaper::ColumnAt(int line, std::string_view bytes, double x) const {
    const int chunk = ChunkAt(line, bytes, x);
    const double start = ChunkStart(line, bytes, chunk);
    return chunk * kChunk + Shape(bytes, chunk)->lineAt(0).xToCursor(x - start, QTextLine::CursorBetweenCharacters);
}

double RowShaper::DrawChunk(QPainter& painter, std::string_view bytes, int chunk, QPointF origin,
                            const Selection& selection) const {
    const std::unique_ptr<QTextLayout> layout = Shape(bytes, chunk);
    const int base = chunk * kChunk;
    const int size = static_cast<int>(layout->text().size());
    const int start = std::clamp(selection.start - base, 0, size);
    const int end = std::clamp(selection.end - base, 0, size);
    QList<QTextLayout::FormatRange> selected;
    if (end > start) {
        QTextLayout::FormatRange range{start, end - start, {}};
        range.format.setBackground(selection.background);
        range.format.setForeground(selection.foreground);
        selected.append(range);
    }
    layout->draw(&painter, origin, selected);
    return layout->lineAt(0).naturalTextWidth();
}

double RowShaper::Draw(QPainter& painter, int line, std::string_view bytes, QPointF origin, double left,
                       double right, const Selection& selection) const {
    const int last = ChunkCount(bytes.size()) - 1;
    double width = 0;
    for (int chunk = ChunkAt(line, bytes, left); chunk <= last; ++chunk) {
        const double start = ChunkStart(line, bytes, chunk);
        if (start >= right) break;
        const double drawn = DrawChunk(painter, bytes, chunk, origin + QPointF(start, 0), selection);
        if (chunk == last) width = start + drawn;
    }
    // A selection that goes on to the next line shows its line break as a blank's width after the text.
    if (selection.lineBreak) {
        const double end = width > 0 || bytes.empty() ? width : Width(line, bytes);
        painter.fillRect(QRectF(origin.x() + end, origin.y(), advances_[' '], rowHeight_), selection.background);
    }
    return width;
}
