#pragma once

#include <exception>
#include <string>
#include <utility>

// Base of every failure the program reports to the user; the message is shown as it stands.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A line index outside the list: "List index out of bounds (%d)".
class EStringListError : public Exception {
public:
    explicit EStringListError(int index);
};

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
