/*
 * Runs action; an Exception yields its message, other exceptions propagate, none yields "no
 * error".
 */
#include "support/error_of.h"

#include "lines/exceptions.h"

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}
