#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QTextLayout>

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;

// How a text pane places the characters of a line along its row. Qt shapes a line in chunks of kChunk
// characters: a line of one chunk, which is nearly every line, is shaped whole and placed exactly. The chunks
// of a longer line stand where the sum of the advances of the characters before them puts them, so a line of
// megabytes is never shaped whole: painting it shapes the one or two chunks in view.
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
    // Lines changed: where the chunks of long lines start must be worked out again, for all lines or for one.
    void Forget() { chunkStarts_.clear(); }
    void Forget(int line) { chunkStarts_.erase(line); }

    // Row metrics: the height of a row and the distance from its top to the baseline.
    int RowHeight() const { return rowHeight_; }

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
    double DrawChunk(QPainter& painter, std::string_view bytes, int chunk, QPointF origin,
                   const Selection& selection) const;
    // The chunk's characters shaped into one row.
    std::unique_ptr<QTextLayout> Shape(std::string_view bytes, int chunk) const;
    // Where each chunk of a long line starts; a line of one chunk starts at 0 and needs no entry.
    const std::vector<double>& ChunkStarts(int line, std::string_view bytes) const;
    double ChunkStart(int line, std::string_view bytes, int chunk) const;
    int ChunkAt(int line, std::string_view bytes, double x) const;

    QFont font_;
    int rowHeight_ = 0;
    std::array<double, 256> advances_{};
    mutable std::unordered_map<int, std::vector<double>> chunkStarts_;
};

// The number of chunks of a line of `size` bytes; an empty line has one.
int ChunkCount(std::size_t size);
