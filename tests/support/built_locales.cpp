#include "support/built_locales.h"

#include <cstdlib>
#include <filesystem>

std::vector<std::string> BuiltLocales::Build(const std::vector<std::string>& sources) {
    // Each build takes a second or two: they run side by side.
    std::string command = "(";
    for (const std::string& source : sources)
        command += "localedef -i " + source + " -f UTF-8 '" + Folder() + Name(source) + "' >/dev/null 2>&1 & ";
    command += "wait)";
    (void)std::system(command.c_str());  // localedef's warnings give a non-zero status: the folders tell
    std::vector<std::string> missing;
    for (const std::string& source : sources)
        if (!std::filesystem::exists(Folder() + Name(source) + "/LC_TIME")) missing.push_back(source);
    return missing;
}
