#pragma once

#include <string>

#include "lines/exceptions.h"

// The failures of reading and writing files, each with the message the user is shown.

// A file that cannot be opened for reading: "Cannot open file %s".
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& path);
    EFOpenError(const std::string& path, const std::string& reason);
};

// A file that cannot be created or emptied for writing: "Cannot create file %s", or with ": " and the reason.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& path);
    EFCreateError(const std::string& path, const std::string& reason);
};

// Fewer bytes written than asked for: "Stream write error".
class EWriteError : public Exception {
public:
    EWriteError();

protected:
    explicit EWriteError(std::string message) : Exception(std::move(message)) {}
};

// A write over a file's own bytes stopped, and the old bytes could not be put back either:
// "Stream write error: %s may be incomplete", and "; restore it from %s" when a backup of it was made.
class EIncompleteFile : public EWriteError {
public:
    explicit EIncompleteFile(const std::string& path);
    EIncompleteFile(const std::string& path, const std::string& backupPath);
};
