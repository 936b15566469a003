#pragma once
#include <QFont>
#include <QImage>

// Whether a face draws its letters whole at a display scale. Some faces carry small bitmap copies of their
// letters for certain sizes, and a system may draw those with the left column of each letter missing ("Load"
// drawn as "_oad"); the outline drawn at any other size is whole.

// The ink of the leftmost letter in an image of dark text on a light ground: how many rows hold ink, and how
// many of them hold ink in the leftmost two columns of ink (the letter's left stem, where it has one).
struct LeftInk {
    int height = 0;
    int stemRows = 0;
};
LeftInk LeftInkOf(const QImage& image);

// A letter with a left stem is whole when that stem runs at least three fifths of the ink's height.
bool StemWhole(LeftInk ink);

// Whether `font` draws "L", "D", "F" and "U" with their left stems at the device pixel ratio `scale`.
bool DrawsWhole(const QFont& font, qreal scale);
