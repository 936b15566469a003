#pragma once

class QAbstractButton;
class QTabWidget;
class QWidget;

// The window's keyboard shortcuts. They work wherever the focus is inside the window, add no component
// and change no caption:
//   Ctrl+O                     presses Load
//   Ctrl+S                     presses Save, while it is enabled
//   Ctrl+Q                     closes the window
//   Ctrl+Tab, Ctrl+PgDown      the next page (after the last, the first)
//   Ctrl+Shift+Tab, Ctrl+PgUp  the previous page (before the first, the last)
void AddShortcuts(QWidget& window, QAbstractButton& load, QAbstractButton& save, QTabWidget& pages);
