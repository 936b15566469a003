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
