#pragma once

// Where screen readers talk to the program over a message bus (the accessibility bus of Linux desktops),
// Qt answers the box of a range of text by asking the box of every offset up to its end, one at a time: a
// whole large file, or a range to the largest offset, holds the window for minutes or for ever. Called
// whenever a screen reader asks a text pane anything: once the bus is connected, and from then on, the box of
// a range of a text pane is answered by the pane at once, clamped to its text, and everything else as Qt
// answers it. Costs nothing once that is so; does nothing where screen readers ask otherwise (Windows).
void AnswerTextRangesOnTheBus();
