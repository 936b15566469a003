// How the pane measures long lines: as wide as their chunks laid out one after another, without shaping them.
#include <gtest/gtest.h>

#include <QTextLayout>

#include <string>
#include <string_view>

#include "pane_font.h"
#include "ui/pane/row_shaper.h"
#include "ui/pane/windows1252.h"

namespace {

QTextLayout& LaidOutChunk(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(0);
    layout.endLayout();
    return layout;
}

// The width of a line as the pane paints it: each chunk laid out on its own from where the one before it ends,
// the line ending where its last chunk's text ends.
double PaintedWidth(std::string_view line, const QFont& font) {
    double x = 0;
    for (std::size_t start = 0;; start += RowShaper::kChunk) {
        QTextLayout layout(DecodeWindows1252(line.substr(start, RowShaper::kChunk)), font);
        const QTextLine row = LaidOutChunk(layout).lineAt(0);
        if (start + RowShaper::kChunk >= line.size()) return x + row.naturalTextWidth();
        x += row.cursorToX(static_cast<int>(layout.text().size()));
    }
}

// The text repeated until the line is `size` bytes long.
std::string Repeated(std::string_view text, std::size_t size) {
    std::string line;
    while (line.size() < size) line += text;
    line.resize(size);
    return line;
}

struct WidthCase {
    const char* what;
    std::string line;
};

TEST(RowShaper, ALongLineIsAsWideAsItsChunksLaidOutOneAfterAnother) {
    constexpr std::size_t kLong = 5 * RowShaper::kChunk + 123;
    const WidthCase cases[] = {
        {"pairs the face kerns", Repeated("AVATAR To Yield 11 P. LT Wa ", kLong)},
        {"tabs after text of every width",
         Repeated("Paths=\tPack1.pak\tW\tWWWWWWWWWWWWW\t\tiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii\tx\t", kLong)},
        {"tabs within 1/128 of a stop", Repeated("aaaaaaaaaaaaa\t", kLong)},
        {"Windows-1252 letters and signs",
         Repeated("Caf\xE9=\x80\x89\x8A\x8C\x9A\x9F\x83\xAB\xBB\xD7\xF7\xB5\xAA\xBA\x88\x98\x99\x85\x96\x97\t", kLong)},
        {"digits and signs alone, in the common script", Repeated("1,11;\t-42.7 (11) [7/1] +", kLong)},
        {"a soft hyphen and a control in one chunk", Repeated("Key=Value;", 2 * RowShaper::kChunk + 40) +
                                                         "AV\xAD" "AV\x01" "11" + Repeated("To;", kLong)},
        {"every byte", [] {
             std::string bytes;
             for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
             return Repeated(bytes, kLong);
         }()},
        {"trailing blanks", Repeated("Wa, ", kLong - 7) + "       "},
    };
    const QFont font = PaneFont();
    for (const WidthCase& c : cases) {
        RowShaper shaper;
        shaper.SetFont(font);
        EXPECT_EQ(shaper.Width(0, c.line), PaintedWidth(c.line, font)) << c.what;
    }
}

TEST(RowShaper, MeasuringALongLineShapesOnlyItsLastChunk) {
    const std::string line = Repeated("Paths=\tPack1.pak,AVATAR;11 Caf\xE9 ", 200 * RowShaper::kChunk);
    RowShaper shaper;
    shaper.SetFont(PaneFont());
    const double width = shaper.Width(0, line);
    EXPECT_EQ(shaper.ShapedChunks(), 1);
    // Placing a character far along shapes its own chunk and no other.
    EXPECT_GT(shaper.XOf(0, line, 150 * RowShaper::kChunk + 5), 0);
    EXPECT_EQ(shaper.ShapedChunks(), 2);
    EXPECT_EQ(width, PaintedWidth(line, PaneFont()));
}

}  // namespace
