/*
 * Binds the window to the caller's document and starts with Save disabled.
 */
#include "bench/headless_window.h"

HeadlessWindow::HeadlessWindow(TStrings& document) : document_(document) { saveButton_.SetEnabled(false); }
