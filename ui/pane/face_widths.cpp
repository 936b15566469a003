#include "ui/pane/face_widths.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/pane/windows1252.h"

namespace {

// In a chunk of the letters' script, the measured characters follow a letter and a tab: the tab parts them
// from the letter (no kerning across it) and the letter sets the script, as any letter of a chunk sets it for
// the whole chunk.
const QString kLetterContext = QStringLiteral("x\t");

// The text laid out in one row as the pane lays out a chunk.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QFont& font) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine().setLineWidth(0);
    layout->endLayout();
    return layout;
}

std::int32_t In64ths(double x) { return static_cast<std::int32_t>(std::lround(x * 64)); }

// The width of text from column `from` to its end in 64ths of a pixel; kShaped when its characters did not
// become one glyph each (a ligature), which no sum of pairs can follow.
std::int32_t WidthFrom(const QString& text, int from, const QFont& font) {
    const auto layout = LaidOut(text, font);
    qsizetype glyphs = 0;
    for (const QGlyphRun& run : layout->glyphRuns()) glyphs += run.glyphIndexes().size();
    if (glyphs != text.size() - text.count(u'\t')) return AdvanceSums::kShaped;
    const QTextLine row = layout->lineAt(0);
    return In64ths(row.cursorToX(static_cast<int>(text.size()))) - In64ths(row.cursorToX(from));
}

QString Pair(int previous, unsigned char byte) {
    QString text;
    if (previous != AdvanceSums::kNoPrevious) text += DecodeWindows1252(static_cast<unsigned char>(previous));
    return text + DecodeWindows1252(byte);
}

std::int32_t TabStop(const QFont& font) { return WidthFrom(QStringLiteral("\t"), 0, font); }

}  // namespace

FaceWidths::FaceWidths(const QFont& font)
    : font_(font),
      inLetters_([this](int previous, unsigned char byte) { return PairWidth(previous, byte, kLetterContext); },
                 TabStop(font)),
      inCommon_([this](int previous, unsigned char byte) { return PairWidth(previous, byte, QString()); },
                TabStop(font)) {
    for (int byte = 0; byte < 256; ++byte) {
        const QChar c = DecodeWindows1252(static_cast<unsigned char>(byte));
        const auto i = static_cast<std::size_t>(byte);
        letter_[i] = c.script() > QChar::Script_Common;
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        // The code page has letters of the Latin script alone: any other would start a run of its own.
        shapedOnly_[i] = (control && byte != '\t') || (letter_[i] && c.script() != QChar::Script_Latin);
    }
}

std::int32_t FaceWidths::PairWidth(int previous, unsigned char byte, const QString& context) const {
    const bool alone = previous == AdvanceSums::kNoPrevious;
    if (shapedOnly_[byte] || (!alone && shapedOnly_[static_cast<std::size_t>(previous)])) return AdvanceSums::kShaped;
    return WidthFrom(context + Pair(previous, byte), static_cast<int>(context.size()), font_);
}

std::optional<double> FaceWidths::Width(std::string_view bytes) {
    const bool letters = std::any_of(bytes.begin(), bytes.end(),
                                     [this](char c) { return letter_[static_cast<unsigned char>(c)]; });
    const std::optional<std::int64_t> width = (letters ? inLetters_ : inCommon_).Width(bytes);
    if (!width) return std::nullopt;
    return static_cast<double>(*width) / 64;
}
