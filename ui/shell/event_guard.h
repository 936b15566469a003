#pragma once

#include <functional>

// Runs the handler of one user event (a click, a key, a scroll, the window's creation) at the outermost
// level: an Exception or standard exception is shown in the error box with its message, anything else
// thrown as an empty box; nothing crosses Qt's event loop. beforeBox, when given, runs after a failure and
// before the box opens (a track bar stops its auto-repeat there). Gives false when the handler failed.
// Handlers run from code (inside ParseSettings) are called directly instead, so their exceptions reach
// the reading.
bool RunUserEvent(const std::function<void()>& handler, const std::function<void()>& beforeBox = nullptr) noexcept;
