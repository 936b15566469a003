/*
 * Turns any exception thrown by a user event's handler into an error box; a message that itself
 * throws while being copied leaves the box empty.
 */
#include "ui/shell/event_guard.h"

#include <exception>
#include <string>

#include "lines/exceptions.h"
#include "ui/shell/error_box.h"

bool RunUserEvent(const std::function<void()>& handler, const std::function<void()>& beforeBox) noexcept {
    std::string message;
    try {
        if (handler) handler();
        return true;
    } catch (const Exception& e) {
        try {
            message = e.Message();
        } catch (...) {
        }
    } catch (const std::exception& e) {
        try {
            message = e.what();
        } catch (...) {
        }
    } catch (...) {
    }
    // A failing beforeBox is ignored, so the box still opens.
    try {
        if (beforeBox) beforeBox();
    } catch (...) {
    }
    ErrorBox::Show(message);
    return false;
}
