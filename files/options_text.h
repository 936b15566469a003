#pragma once

#include <string>

// How Options.ini holds its text. The program keeps a path as the file system names it; the file keeps it in
// the form that older copies of the file have, so they keep working both ways. Written once per system.

// The bytes of Options.ini for its text (the folder and its CR LF).
std::string OptionsBytesOf(const std::string& text);

// The text of Options.ini from its bytes; any form OptionsBytesOf writes is read back as it was.
std::string OptionsTextOf(const std::string& bytes);
