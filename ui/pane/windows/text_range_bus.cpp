#include "ui/pane/text_range_bus.h"

// Windows' screen readers ask Qt through UI Automation, which has no such calls on a bus.
void GuardAccessibilityBus() {}
