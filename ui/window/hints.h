#pragma once

#include <QObject>

class QWidget;

// Hints (tool tips) as the window shows them: only on the widgets given to Enable, each with its own
// hint text (its tool tip); up after the pointer rests on the widget for the style's wake-up delay
// (PrismvaleStyle::kHintWakeUpMs, appearance.h) and gone after kVisibleMs.
class Hints final : public QObject {
    Q_OBJECT
public:
    static constexpr int kVisibleMs = 2500;

    explicit Hints(QObject* parent = nullptr) : QObject(parent) {}

    void Enable(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
