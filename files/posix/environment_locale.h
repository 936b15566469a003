#pragma once

#include <locale.h>

// The environment's locale for the categories of a mask, or "C" when the environment names one that is not
// installed here; freed at the end of its scope. Get() is null only when not even "C" could be had.
class EnvironmentLocale {
public:
    explicit EnvironmentLocale(int categoryMask) : locale_(newlocale(categoryMask, "", nullptr)) {
        if (!locale_) locale_ = newlocale(categoryMask, "C", nullptr);
    }
    ~EnvironmentLocale() {
        if (locale_) freelocale(locale_);
    }
    EnvironmentLocale(const EnvironmentLocale&) = delete;
    EnvironmentLocale& operator=(const EnvironmentLocale&) = delete;
    locale_t Get() const { return locale_; }

private:
    locale_t locale_;
};
