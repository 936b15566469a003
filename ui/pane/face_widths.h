#pragma once

#include <QFont>

#include <array>
#include <optional>
#include <string_view>

#include "ui/pane/advance_sums.h"

// How wide a chunk of a line's Windows-1252 bytes lays out in one row of a font, found without shaping the
// chunk: the sum of what each character adds after the one before it (its advance and the face's kerning of the
// pair), each pair measured once by laying it out alone, with tabs widened to their stops. A chunk that holds a
// letter is laid out in the letter's script, one of only digits, blanks and signs in the common script, which
// the face may kern otherwise: each has its own sums. Controls and format characters (a soft hyphen) and a pair
// the face draws as one glyph are left to shaping.
class FaceWidths {
public:
    explicit FaceWidths(const QFont& font);
    FaceWidths(const FaceWidths&) = delete;
    FaceWidths& operator=(const FaceWidths&) = delete;

    // The width of the bytes laid out in one row, trailing blanks included, exactly as a layout of them gives
    // it; none when only laying them out tells.
    std::optional<double> Width(std::string_view bytes);

private:
    // The width of the byte laid out after previous (or alone) behind the context, in 64ths of a pixel.
    std::int32_t PairWidth(int previous, unsigned char byte, const QString& context) const;

    QFont font_;
    // Bytes whose character has a script of its own (a letter), and bytes left to shaping.
    std::array<bool, 256> letter_{};
    std::array<bool, 256> shapedOnly_{};
    AdvanceSums inLetters_;
    AdvanceSums inCommon_;
};
