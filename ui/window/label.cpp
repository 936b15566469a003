#include "ui/window/label.h"

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void Label::SetCaption(const QString& caption) {
    setText(caption);
    resize(sizeHint().width(), height());
}
