#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QTextLayout>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/pane/face_widths.h"

class QPainter;

// How a text pane places the characters of a line along its row. Qt shapes a line in chunks of kChunk
// characters: a line of one chunk, which is nearly every line, is shaped whole and placed exactly. Each chunk
// of a longer line starts where the chunk before it ends, as a layout of that chunk would end: the chunks
// before are measured from the face's advances, kerning and tab stops (FaceWidths) instead of being shaped, so
// a line of megabytes is measured at the cost of reading it and only the chunks painted or asked are shaped.
// The chunks shaped last are kept while they are in use: a screen reader asks the place of one character at a
// time, and each must not shape its chunk again.
class RowShaper {
public:
    static constexpr int kChunk = 4096;

    // What to paint as selected in a row: columns [start, end), whether the line break after it is too, and
    // in which colours.
    struct Selection {
        int start = 0;
        int end = 0;
        bool lineBreak = false;
        QColor background;
        QColor foreground;
    };

    void SetFont(const QFont& font);
    // Lines changed: their shaped chunks, and where the chunks of long lines start, must be worked out again,
    // for all lines or for one.
    void Forget();
    void Forget(int line);

    // Row metrics: the height of a row and the distance from its top to the baseline.
    int RowHeight() const { return rowHeight_; }
    // How many chunks have been shaped since the font was set: what the pane's work costs, for its tests.
    int ShapedChunks() const { return shapedChunks_; }

    // The line's width in pixels, and the x of a column and the column nearest to an x, from the line's start.
    double Width(int line, std::string_view bytes) const;
    double XOf(int line, std::string_view bytes, int column) const;
    int ColumnAt(int line, std::string_view bytes, double x) const;

    // Paints the chunks of the line that reach into [left, right), the line starting at origin (the row's top).
    // Gives the line's width when its last chunk was painted, else 0.
    double Draw(QPainter& painter, int line, std::string_view bytes, QPointF origin, double left, double right,
              const Selection& selection) const;

private:
    // Gives the chunk's width.
    double DrawChunk(QPainter& painter, int line, std::string_view bytes, int chunk, QPointF origin,
                   const Selection& selection) const;
    // A chunk of a line shaped: the chunk's characters in one row.
    struct ShapedChunk {
        int line = 0;
        int chunk = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    // The chunk's characters shaped into one row, kept while it is among the chunks used last.
    const QTextLayout& Shaped(int line, std::string_view bytes, int chunk) const;
    std::unique_ptr<QTextLayout> Shape(std::string_view bytes, int chunk) const;
    // Where the chunk's last character ends: where the next chunk starts. Measured without shaping where the
    // face's widths tell.
    double ChunkWidth(int line, std::string_view bytes, int chunk) const;
    // Where each chunk of a long line starts; a line of one chunk starts at 0 and needs no entry.
    const std::vector<double>& ChunkStarts(int line, std::string_view bytes) const;
    double ChunkStart(int line, std::string_view bytes, int chunk) const;
    int ChunkAt(int line, std::string_view bytes, double x) const;

    QFont font_;
    int rowHeight_ = 0;
    double blankWidth_ = 0;
    // The face's widths, made when a line of more than one chunk is first measured.
    mutable std::unique_ptr<FaceWidths> faceWidths_;
    mutable int shapedChunks_ = 0;
    mutable std::unordered_map<int, std::vector<double>> chunkStarts_;
    // The chunks used last, the most recent first.
    mutable std::vector<ShapedChunk> shaped_;
};

// The number of chunks of a line of `size` bytes; an empty line has one.
int ChunkCount(std::size_t size);
