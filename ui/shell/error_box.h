#pragma once

#include <QMessageBox>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The application's error box: how an exception that reaches the user is shown.
namespace ErrorBox {

// The text shown for an exception's message: the message with a full stop appended when it is not empty
// and its last byte, as an unsigned 8-bit value, is greater than '.'.
std::string BoxText(std::string_view message);

// Shows the modal box (caption: the application title; error icon; one OK button) with BoxText(message),
// then gives the focus back to the widget that had it. Never throws.
void Show(std::string_view message) noexcept;

// What one box showed, as a test sees it.
struct ShownBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
};

// Test seam: while a Recorder lives, Show builds the real box, records it and closes it without running
// its modal loop.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    // The texts of the boxes shown so far, in order.
    std::vector<QString> Texts() const;
    void Record(ShownBox box) { boxes_.push_back(std::move(box)); }

private:
    std::vector<ShownBox> boxes_;
    Recorder* previous_;
};

}  // namespace ErrorBox
