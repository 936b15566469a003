#pragma once

#include <QRect>

#include <cstdint>

class PaneText;

// What screen readers learn of a text pane: its text by offset, line and word boundaries, the caret, the
// selection and each character's place, through Qt's text interface, with an event for each change. The
// offsets are those of the pane's whole text with the lines joined by "\n".

// Makes Qt give every text pane (a widget of class TextPane that is a PaneText) its accessible text
// interface, and guards the accessibility bus where there is one (text_range_bus.h); once is enough.
void InstallTextPaneAccessibility();

// The box on screen that holds the characters [start, end) of the pane's text, the range clamped to the text;
// empty when no character is in it. Over one or two lines it holds those characters' boxes and no more; over
// more, it reaches from where lines start to the widest line known (TextWidth), which may lie outside the
// range. Only the first and the last line are measured, so the range may be the whole of a large file.
QRect TextPaneRangeExtents(const PaneText& pane, std::int64_t start, std::int64_t end);

// Change events, sent only while a screen reader listens.
void AnnounceTextReplaced(PaneText& pane, std::int64_t lengthBefore);
void AnnounceLineAdded(PaneText& pane, int line);
void AnnounceLineChanged(PaneText& pane, int line, std::int64_t sizeBefore);
void AnnounceLineDeleted(PaneText& pane, int line, std::int64_t sizeBefore);
void AnnounceCaret(PaneText& pane);
void AnnounceSelection(PaneText& pane);
