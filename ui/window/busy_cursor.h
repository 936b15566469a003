#pragma once

// Shows the wait cursor over the program's windows until the event loop runs again: until the work that the
// current event started is done, however it ends.
void ShowBusyUntilIdle();

// Makes the wait cursor ready once the window has first painted, when the event loop next runs, so that the
// first ShowBusyUntilIdle does not wait for it: the windowing system's cursor theme is read only the first
// time the cursor is shown (an animated cursor in every size, megabytes for some themes).
void PrepareBusyCursorAfterFirstPaint();
