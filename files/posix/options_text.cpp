#include "files/options_text.h"

// POSIX paths are bytes, and so is the file: the folder stands in it as the file system names it.
std::string OptionsBytesOf(const std::string& text) { return text; }

std::string OptionsTextOf(const std::string& bytes) { return bytes; }
