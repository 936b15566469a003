#pragma once

#include <string_view>

// Whether text is already as writing its lines with CR LF would make it: every CR is followed by an LF and every
// LF follows a CR, so every line of it, the last one too, ends with CR LF (an empty text has no line to end).
// Then a copy of a file's lines may pass those bytes on as they are. NUL bytes are not looked at.
bool EveryLineEndsWithCrLf(std::string_view text);
