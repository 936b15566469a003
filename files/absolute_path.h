#pragma once

#include <string>

// A path named on the command line is relative to the folder the program was started in, which the next
// start need not share: it is made absolute here before it is opened, shown or remembered, as a file dialog's
// answer always is. Written once per system: files/posix/absolute_path.cpp and files/windows/full_path.cpp.

// path made absolute against the current folder; as given when it is absolute already, empty, or when the
// current folder cannot be read.
std::string AbsolutePath(const std::string& path);

// relative placed in folder (an absolute folder, with or without a separator at its end): "." steps and doubled
// separators are dropped, ".." is kept (the parent of a linked folder is where the link leads, not the folder
// the name stands in). On POSIX systems.
std::string PathInFolder(const std::string& folder, const std::string& relative);
