#pragma once

#include <functional>
#include <string>

// How a forked child that is meant to be killed part way through ended.
struct KilledChild {
    bool ran = false;        // false: no child could be started; skipReason says why
    std::string skipReason;
    std::string ending;      // kKilled, or what the body returned when it ran to its end
};

inline const std::string kKilled = "(killed by SIGKILL)";

// Runs body in a forked child, which nothing can clean up after when it is killed, and waits for its end.
KilledChild RunUntilKilled(const std::function<std::string()>& body);
