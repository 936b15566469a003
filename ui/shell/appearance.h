#pragma once

#include <QFont>
#include <QProxyStyle>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QApplication;

// The application title: the name of the program outside its window and the caption of its boxes.
inline constexpr char kApplicationTitle[] = "Prismvale";

// The style asked for on the command line (-style NAME, -style=NAME, or the same with two dashes; the last one
// counts) or else in QT_STYLE_OVERRIDE (overrideVariable); empty when neither asks for one.
QString AskedStyle(const QStringList& arguments, const QString& overrideVariable);

// The look the window is drawn in: the style named (the system's own, SystemStyleName(), where that is empty
// or no style of Qt's), with hints that come up after 500 ms and page tabs that light up under the pointer
// (hot tracking).
class PrismvaleStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // How long the pointer rests on a widget before its hint comes up.
    static constexpr int kHintWakeUpMs = 500;

    explicit PrismvaleStyle(const QString& name = {});
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// What the choice of the window's face knows of one family: whether the face Qt resolves it to is smoothly
// scalable, or else a bitmap face that has the design's 8-point size.
struct FaceCandidate {
    QString family;
    bool smoothlyScalable = false;
    bool bitmapAtDesignSize = false;
    // Whether its letters come out whole at the display's scale (whole_glyphs.h).
    bool drawsWhole = true;
};

// What is known of a family once its face is looked at; looking draws letters, so it is done only as needed.
using FaceResolver = std::function<FaceCandidate(const QString& family)>;

// The families of the window's font, from the first of `candidates` that draws evenly at the display scale `scale`
// (1 at 100 %) on, the later ones as Qt's fallbacks: a scalable face at any scale, a bitmap face only at 100 %,
// where its 8-point size is drawn as it was made. All of them where none does. The faces after the first even one
// are named, never looked at.
QStringList EvenFontFamilies(const QStringList& candidates, qreal scale, const FaceResolver& resolve);

// The window's font: 8 points (11 pixels) in the faces of WindowFontFamilies(), "MS Sans Serif" or its near
// faces.
QFont WindowFont();

// Names the application "Prismvale" and gives it the program's version; needs no display.
void NameApplication();

// Sets the application title (display name and name), the version, Qt's translations for the user's language,
// the style (`style`, as AskedStyle gives it) and, once the first window has painted, the window icon. Step 2 of
// the start sequence.
void InitializeApplication(QApplication& application, const QString& style = {});
