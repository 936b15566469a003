#pragma once

#include <QFont>
#include <QProxyStyle>

class QApplication;

// The application title: the name of the program outside its window and the caption of its boxes.
inline constexpr char kApplicationTitle[] = "Prismvale";

// The look the window's pixel layout is drawn for: Qt's Fusion style everywhere, with hints that come up
// after 500 ms and page tabs that light up under the pointer (hot tracking).
class PrismvaleStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // How long the pointer rests on a widget before its hint comes up.
    static constexpr int kHintWakeUpMs = 500;

    PrismvaleStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The window's font: "MS Sans Serif" at 8 points (11 pixels), or where that face is missing the near face
// "Liberation Sans" (Debian's fonts-liberation2) at the same pixel size; both are in the font's family list.
QFont WindowFont();

// The sizes, in pixels square, at which the window icon is drawn into the program (packaging/icons).
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Names the application "Prismvale" and gives it the program's version; needs no display.
void NameApplication();

// Sets the application title (display name and name), the version, Qt's translations for the user's language,
// the style and the window icon. Step 2 of the start sequence.
void InitializeApplication(QApplication& application);
