#pragma once

#include <exception>
#include <string>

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

// A file that cannot be created or emptied for writing: "Cannot create file %s".
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& path);
};

// Fewer bytes written than asked for: "Stream write error".
class EWriteError : public Exception {
public:
    EWriteError();
};
