#pragma once

// Where screen readers talk to the program over a message bus (the accessibility bus of Linux desktops), any
// process on that bus may call the program's accessible objects. Qt's handler there reads a call's arguments
// without checking them, so a call with too few ends the program; and it answers the box of a range of text
// by asking the box of every offset up to its end, one at a time, which holds the window for minutes on a
// large file. Once the bus is connected, a guard stands before Qt's handler: a call that handler would read
// wrongly gets an error reply, the box of a range of a text pane (its offsets of any integer type) is
// answered by the pane at once, clamped to its text, and every other call as Qt answers it. Called at start
// and whenever a screen reader asks a text pane anything; costs nothing once the guard stands. Does nothing
// where screen readers ask otherwise (Windows).
void GuardAccessibilityBus();
