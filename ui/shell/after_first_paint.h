#pragma once

#include <functional>

// Runs `action` once, right after the first of the program's windows has painted (the main window, or an error
// box shown while it is built): work the first picture has no use for waits until the user sees the window.
// Needs the application object.
void RunAfterFirstPaint(std::function<void()> action);
