#pragma once

// Shows the wait cursor over the program's windows until the event loop runs again: until the work that the
// current event started is done, however it ends.
void ShowBusyUntilIdle();
