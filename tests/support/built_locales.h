#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

// UTF-8 locales built with localedef for a test alone, so the machine needs none of them installed. A child
// process takes them with LOCPATH set to Folder() and LC_ALL to Name(source); the C library keeps a little
// memory for a locale path given that way, so only a child should.
class BuiltLocales {
public:
    // Builds one locale from each source ("de_DE", "fa_IR", ...), all at once; the sources that could not be
    // built (localedef or the locale sources missing) are given back.
    std::vector<std::string> Build(const std::vector<std::string>& sources);
    const std::string& Folder() const { return folder_.Path(); }
    static std::string Name(const std::string& source) { return source + ".UTF-8"; }

private:
    TempFolder folder_;
};
