#pragma once

#include <string>

// Things a path can name that are no regular file, made for a test at path. Each gives an empty text when
// made, else why not.

// A FIFO that no process has open: opening it for writing would wait for a reader.
std::string MakeFifo(const std::string& path);

// A UNIX socket's name; the socket itself is closed again, the name stays.
std::string MakeSocket(const std::string& path);

// A symbolic link to a device, such as /dev/zero, whose reading never ends.
std::string MakeLinkTo(const std::string& device, const std::string& path);
