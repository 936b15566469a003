/*
 * Keeps a label at its first placed left edge, pulled left only as far as its parent's width
 * needs. The check runs after each caption change and on each resize of the parent, which the
 * constructor starts watching.
 */
#include "ui/window/label.h"

#include <QEvent>

#include <algorithm>

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    if (parent) parent->installEventFilter(this);
}

void Label::SetCaption(const QString& caption) {
    setText(caption);
    resize(sizeHint().width(), height());
    KeepInsideParent();
}

// A page learns its width when its page control lays it out.
bool Label::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) KeepInsideParent();
    return false;
}

void Label::KeepInsideParent() {
    if (!placedLeft_) placedLeft_ = x();
    // With no parent, the room equals the placed left, so the label stays put. Example: placed at
    // 272 in a 300-wide parent with width 60, room is 240, so it moves to 240. A label wider than
    // its parent gets a negative room and stands at 0.
    const int room = parentWidget() ? parentWidget()->width() - width() : *placedLeft_;
    move(std::max(0, std::min(*placedLeft_, room)), y());
}
