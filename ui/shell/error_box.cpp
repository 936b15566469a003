#include "ui/shell/error_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>

#include "ui/shell/native.h"

namespace ErrorBox {
namespace {

Recorder* activeRecorder = nullptr;

}  // namespace

std::string BoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

void Show(std::string_view message) noexcept {
    try {
        const QPointer<QWidget> focus = QApplication::focusWidget();
        QWidget* parent = QApplication::activeWindow();
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                        // The messages carry paths: decode them as the file commands hold them.
                        PathText(BoxText(message)), QMessageBox::Ok, parent);
        box.setWindowModality(Qt::ApplicationModal);
        if (activeRecorder) {
            activeRecorder->Record({box.text(), box.windowTitle(), box.icon(), box.standardButtons(),
                                    box.windowModality()});
            return;
        }
        box.exec();
        // Back to where the focus was: the window that held it active again, the widget focused.
        if (focus) {
            if (!focus->window()->isActiveWindow()) focus->window()->activateWindow();
            focus->setFocus(Qt::OtherFocusReason);
        }
    } catch (...) {
        // Nothing may leave an event handler; a box that cannot be shown is not shown.
    }
}

Recorder::Recorder() : previous_(activeRecorder) { activeRecorder = this; }

Recorder::~Recorder() { activeRecorder = previous_; }

std::vector<QString> Recorder::Texts() const {
    std::vector<QString> texts;
    for (const auto& box : boxes_) texts.push_back(box.text);
    return texts;
}

}  // namespace ErrorBox
