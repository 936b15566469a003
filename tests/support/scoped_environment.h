/*
 * Keeps a variable's earlier value at construction and overwrites it; the destructor puts back the
 * kept value, or removes the variable when none was kept. Copying is disabled, so only one
 * destructor restores it.
 */
#pragma once

#include <cstdlib>
#include <string>

// Sets an environment variable for the scope, restoring the earlier value.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::string old_;
};
