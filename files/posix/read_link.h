#pragma once

#include <string>

// The text a symbolic link holds, however long, or empty when path is no link or cannot be read.
std::string ReadLink(const std::string& path);
