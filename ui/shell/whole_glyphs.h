#pragma once
#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

// Whether a face draws its characters whole at a display scale. Some faces carry small bitmap copies of their
// letters for certain sizes, and a system may draw those with a stroke missing, off the place the layout gives
// them, or not at all (Wine's Tahoma at 125 % draws no minus: "(-1 to 1)" reads "( 1 to 1)"; at 100 % it draws
// brackets without their top bar and "f" without its hook: "[Paths.Store]" reads "|Paths.Store|"); the outline of
// every character is whole.

// The ink of the leftmost letter in an image of dark text on a light ground: how many rows hold ink, and how
// many of them hold ink in the leftmost two columns of ink (the letter's left stem, where it has one).
struct LeftInk {
    int height = 0;
    int stemRows = 0;
};
LeftInk LeftInkOf(const QImage& image);

// A letter with a left stem is whole when that stem runs at least three fifths of the ink's height.
bool StemWhole(LeftInk ink);

// Where one character's ink lies along its row, in device pixels from its pen position: from `left` to `right`.
// For the character as drawn these are the first inked column and the one after the last; for its outline,
// the outline's own extent. Without ink, `inked` is false.
struct InkSpan {
    bool inked = false;
    double left = 0;
    double right = 0;
};

// How far the ink drawn may lie from the outline's, in device pixels: the system's hinting moves an edge by up
// to about a pixel, and Windows' narrows a glyph's right side by up to nearly three at small sizes.
inline constexpr double kCutLeftSlack = 1.25;
inline constexpr double kShiftSlack = 1.5;
inline constexpr double kCutRightSlack = 3.0;

// Whether a character drawn with `drawn` is whole against its outline `outline`: it has ink where the outline
// has, no stroke is lost at its left (ink starting more than kCutLeftSlack right of the outline's) or at its
// right (ink ending more than kCutRightSlack short of it), and it stands where the layout places it (neither
// edge more than kShiftSlack outside the outline's).
bool DrawnWhole(InkSpan outline, InkSpan drawn);

// How much of each device pixel one character's ink covers, from 0 to 1, row by row. The outline's grid and the
// drawn one have the same size, with the pen position at the same pixel.
struct InkGrid {
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float At(int x, int y) const { return coverage[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// How faint ink may be and still count, as a share of a pixel: an outline pixel of at least kStrokeCoverage is
// part of a stroke (a thin bar at small sizes spreads over two rows of about a third each), the outline's ink box
// holds its pixels of at least kOutlineBoxCoverage, and any drawn pixel of at least kDrawnCoverage is ink (an
// antialiased stroke's edge is light grey).
inline constexpr float kStrokeCoverage = 0.2F;
inline constexpr float kOutlineBoxCoverage = 0.25F;
inline constexpr float kDrawnCoverage = 0.1F;
// How much of the outline's ink, in whole pixels, may lie in one piece where nothing was drawn near it: hinting
// leaves a faint edge pixel undrawn here and there (up to about a third of a pixel in one piece, in faces drawn
// whole); a bracket's lost bar or an "f"'s lost hook at 8 points is over half a pixel.
inline constexpr float kLostInk = 0.4F;

// Whether `drawn` has every stroke of `outline`. The outline's ink box is laid onto the drawn one along the row
// (hinting moves a glyph by a pixel and narrows a wide one at its right), rows stay as they are (both stand on
// the same baseline); an outline pixel of a stroke is drawn when some drawn ink lies within a pixel of its place
// (hinting moves an edge or a stroke by a pixel and thickens stems to whole ones). It fails where the outline
// pixels not drawn join into a piece of kLostInk or more, as a bracket drawn without its bar or an "f" without
// its hook, and where nothing is drawn for an outline with ink.
bool EveryStrokeDrawn(const InkGrid& outline, const InkGrid& drawn);

// Every character the window may draw: the printable characters of Windows-1252, which the panes show the
// settings text in and which hold every caption, hint and message and the digits and `-+.()=:\/[]_;` of a
// settings file. Blanks are left out, as they have no ink.
QString WindowCharacters();

// The characters of `characters` that `font` does not draw whole at the device pixel ratio `scale` (DrawnWhole
// along the row, then EveryStrokeDrawn), in their order; empty when it draws all of them whole.
QString CharactersNotWhole(const QFont& font, qreal scale, const QString& characters);

// Whether `font` draws every one of WindowCharacters() whole at the device pixel ratio `scale`; it stops looking
// at the first character that is not.
bool DrawsWhole(const QFont& font, qreal scale);
