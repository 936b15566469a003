/*
 * Places a line's characters along its row by splitting it into chunks of kChunk bytes. Each chunk
 * is decoded from Windows-1252 and shaped into one unwrapped QTextLayout. Shaped keeps the eight
 * chunks used last, most recent first. ChunkStarts keeps, for each line of more than one chunk,
 * the running x where each chunk starts. Width, XOf, ColumnAt and Draw all read through these two
 * caches, so when lines change Forget must be called first.
 */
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
// The shaped chunks kept: those of the rows in view with a few to spare, or the one a screen reader reads.
constexpr std::size_t kKeptChunks = 8;

// Holding the start to the size gives an empty view for a chunk past the end, where substr would
// throw; the last chunk may be shorter than kChunk.
std::string_view ChunkBytes(std::string_view bytes, int chunk) {
    const std::size_t start = static_cast<std::size_t>(chunk) * RowShaper::kChunk;
    return bytes.substr(std::min(start, bytes.size()), RowShaper::kChunk);
}

}  // namespace

int ChunkCount(std::size_t size) {
    // Rounds up: 4096 bytes make one chunk and 4097 make two. The cap keeps chunk * kChunk within
    // an int.
    const std::size_t chunks = size == 0 ? 1 : (size + RowShaper::kChunk - 1) / RowShaper::kChunk;
    return static_cast<int>(std::min<std::size_t>(chunks, INT_MAX / RowShaper::kChunk));
}

void RowShaper::SetFont(const QFont& font) {
    font_ = font;
    const QFontMetricsF metrics(font);
    // A shaped row is as high as its font's ascent and descent, in whole pixels.
    rowHeight_ = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent()));
    blankWidth_ = metrics.horizontalAdvance(QLatin1Char(' '));
    // FaceWidths depends on the font, so it is dropped and made again from the new font when next
    // needed.
    faceWidths_.reset();
    shapedChunks_ = 0;
    Forget();
}

void RowShaper::Forget() {
    chunkStarts_.clear();
    shaped_.clear();
}

void RowShaper::Forget(int line) {
    chunkStarts_.erase(line);
    std::erase_if(shaped_, [line](const ShapedChunk& kept) { return kept.line == line; });
}

std::unique_ptr<QTextLayout> RowShaper::Shape(std::string_view bytes, int chunk) const {
    ++shapedChunks_;
    auto layout = std::make_unique<QTextLayout>(DecodeWindows1252(ChunkBytes(bytes, chunk)), font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine row = layout->createLine();
    // With NoWrap the one line created holds the whole chunk, so every measurement is read from
    // lineAt(0).
    row.setLineWidth(0);
    row.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

const QTextLayout& RowShaper::Shaped(int line, std::string_view bytes, int chunk) const {
    const auto size = static_cast<qsizetype>(ChunkBytes(bytes, chunk).size());
    const auto kept = std::find_if(shaped_.begin(), shaped_.end(), [&](const ShapedChunk& shaped) {
        // A kept layout is reused only if its text length still equals the chunk's byte count, so
        // a chunk whose length changed is shaped again.
        return shaped.line == line && shaped.chunk == chunk && shaped.layout->text().size() == size;
    });
    if (kept == shaped_.end()) {
        // When eight chunks are already kept, the least recently used one, at the back, is dropped
        // to make room.
        if (shaped_.size() >= kKeptChunks) shaped_.pop_back();
        shaped_.insert(shaped_.begin(), ShapedChunk{line, chunk, Shape(bytes, chunk)});
        return *shaped_.front().layout;
    }
    // Used again: it moves to the front.
    std::rotate(shaped_.begin(), kept, kept + 1);
    return *shaped_.front().layout;
}

double RowShaper::ChunkWidth(int line, std::string_view bytes, int chunk) const {
    if (!faceWidths_) faceWidths_ = std::make_unique<FaceWidths>(font_);
    // When the face's widths cannot tell, the chunk is shaped, and the cursor x after its last
    // character is taken as its width.
    if (const std::optional<double> width = faceWidths_->Width(ChunkBytes(bytes, chunk))) return *width;
    const QTextLayout& layout = Shaped(line, bytes, chunk);
    return layout.lineAt(0).cursorToX(static_cast<int>(layout.text().size()));
}

const std::vector<double>& RowShaper::ChunkStarts(int line, std::string_view bytes) const {
    auto found = chunkStarts_.find(line);
    if (found != chunkStarts_.end()) return found->second;
    // Past 64 lines the whole map is cleared at once instead of dropping a single entry.
    if (chunkStarts_.size() >= kKeptLongLines) chunkStarts_.clear();
    std::vector<double> starts(static_cast<std::size_t>(ChunkCount(bytes.size())));
    // starts[0] is 0 from value-initialisation. A line of 10000 bytes has three chunks, with
    // starts {0, w0, w0 + w1}; the last chunk's width is never needed here.
    for (std::size_t chunk = 1; chunk < starts.size(); ++chunk)
        starts[chunk] = starts[chunk - 1] + ChunkWidth(line, bytes, static_cast<int>(chunk) - 1);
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
    // upper_bound finds the first start beyond x, and the chunk before it holds x. With starts {0,
    // 300, 610}: x = 450 gives 1, x = 700 gives 2, and a negative x gives 0 through the max.
    return std::max(0, static_cast<int>(after - starts.begin()) - 1);
}

double RowShaper::Width(int line, std::string_view bytes) const {
    const int last = ChunkCount(bytes.size()) - 1;
    // The start first: working it out may shape other chunks, and the shaped chunk must be the last used.
    const double start = ChunkStart(line, bytes, last);
    return start + Shaped(line, bytes, last).lineAt(0).naturalTextWidth();
}

double RowShaper::XOf(int line, std::string_view bytes, int column) const {
    // Column 5000 falls in chunk 1, at position 904 within it. A column past the end is held to
    // the last chunk.
    const int chunk = std::min(column / kChunk, ChunkCount(bytes.size()) - 1);
    const double start = ChunkStart(line, bytes, chunk);
    return start + Shaped(line, bytes, chunk).lineAt(0).cursorToX(column - chunk * kChunk);
}

int RowShaper::ColumnAt(int line, std::string_view bytes, double x) const {
    const int chunk = ChunkAt(line, bytes, x);
    const double start = ChunkStart(line, bytes, chunk);
    return chunk * kChunk + Shaped(line, bytes, chunk).lineAt(0).xToCursor(x - start, QTextLine::CursorBetweenCharacters);
}

double RowShaper::DrawChunk(QPainter& painter, int line, std::string_view bytes, int chunk, QPointF origin,
                            const Selection& selection) const {
    const QTextLayout& layout = Shaped(line, bytes, chunk);
    const int base = chunk * kChunk;
    const int size = static_cast<int>(layout.text().size());
    // The selection is moved into the chunk's own columns. A selection from 4000 to 5000 covers
    // 4000 to 4096 in chunk 0 and 0 to 904 in chunk 1.
    const int start = std::clamp(selection.start - base, 0, size);
    const int end = std::clamp(selection.end - base, 0, size);
    QList<QTextLayout::FormatRange> selected;
    if (end > start) {
        QTextLayout::FormatRange range{start, end - start, {}};
        range.format.setBackground(selection.background);
        range.format.setForeground(selection.foreground);
        selected.append(range);
    }
    layout.draw(&painter, origin, selected);
    return layout.lineAt(0).naturalTextWidth();
}

double RowShaper::Draw(QPainter& painter, int line, std::string_view bytes, QPointF origin, double left,
                       double right, const Selection& selection) const {
    const int last = ChunkCount(bytes.size()) - 1;
    double width = 0;
    // Painting starts at the chunk holding left and stops at the first chunk that starts at or
    // past right, so chunks out of view are never shaped.
    for (int chunk = ChunkAt(line, bytes, left); chunk <= last; ++chunk) {
        const double start = ChunkStart(line, bytes, chunk);
        if (start >= right) break;
        const double drawn = DrawChunk(painter, line, bytes, chunk, origin + QPointF(start, 0), selection);
        if (chunk == last) width = start + drawn;
    }
    // A selection that goes on to the next line shows its line break as a blank's width after the text.
    if (selection.lineBreak) {
        // If the last chunk was not painted, Width measures the line so that the break still sits
        // after the whole text.
        const double end = width > 0 || bytes.empty() ? width : Width(line, bytes);
        painter.fillRect(QRectF(origin.x() + end, origin.y(), blankWidth_, rowHeight_), selection.background);
    }
    return width;
}
