#pragma once
#include <QFont>
#include <QImage>
#include <QString>

// Whether a face draws its characters whole at a display scale. Some faces carry small bitmap copies of their
// letters for certain sizes, and a system may draw those with a stroke missing, off the place the layout gives
// them, or not at all (Wine's Tahoma at 125 % draws no minus: "(-1 to 1)" reads "( 1 to 1)"); the outline of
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

// Every character the window may draw: the printable characters of Windows-1252, which the panes show the
// settings text in and which hold every caption, hint and message and the digits and `-+.()=:\/[]_;` of a
// settings file. Blanks are left out, as they have no ink.
QString WindowCharacters();

// The characters of `characters` that `font` does not draw whole at the device pixel ratio `scale`, in their
// order; empty when it draws all of them whole.
QString CharactersNotWhole(const QFont& font, qreal scale, const QString& characters);

// Whether `font` draws every one of WindowCharacters() whole at the device pixel ratio `scale`.
bool DrawsWhole(const QFont& font, qreal scale);
