/*
 * Removes Qt's own command-line options from an argument list so the program can read the rest
 * before Qt's application object exists. WithoutQtOptions keeps the first argument as the
 * program's name and drops each option named in kQtOptions, together with its following value when
 * it takes one. It also drops any option whose name starts with a joined-value prefix. The
 * -platform value is kept apart, and a value-taking option given last is recorded as missingValue.
 */
#include "ui/start/qt_options.h"

#include <algorithm>
#include <iterator>

namespace {

struct QtOption {
    const char* name;  // without its dash
    bool takesValue;   // the next argument
};

constexpr QtOption kQtOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"session", true},
    {"style", true},      {"stylesheet", true},         {"reverse", false},      {"testability", false},
    {"widgetcount", false},
#ifndef _WIN32
    // The X11 platform's own, which Qt takes where X11 is the default platform.
    {"display", true},    {"name", true},               {"geometry", true},      {"title", true},
    {"icon", true},       {"visual", true},             {"dograb", false},       {"nograb", false},
#endif
};

// Options whose value follows an "=" in the same argument.
constexpr const char* kJoinedValueOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The argument's name without its one or two dashes; empty when it is no option.
QString NameOf(const QString& argument) {
    // "--" is tested before "-", so "--style" loses both dashes; a lone "-" gives an empty name,
    // which matches nothing and stays the program's.
    if (argument.startsWith(QLatin1String("--"))) return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-'))) return argument.mid(1);
    return {};
}

const QtOption* QtOptionNamed(const QString& name) {
    const auto found = std::find_if(std::begin(kQtOptions), std::end(kQtOptions),
                                    [&name](const QtOption& option) { return name == QLatin1String(option.name); });
    // Names must match exactly: "-platformx" is not Qt's and stays.
    return found == std::end(kQtOptions) ? nullptr : found;
}

bool HasJoinedValue(const QString& name) {
    return std::any_of(std::begin(kJoinedValueOptions), std::end(kJoinedValueOptions),
                       [&name](const char* prefix) { return name.startsWith(QLatin1String(prefix)); });
}

}  // namespace

ProgramArguments WithoutQtOptions(const QStringList& arguments) {
    ProgramArguments split;
    qsizetype i = 0;
    if (!arguments.isEmpty()) split.own.append(arguments.at(i++));
    for (; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--")) break;
        const QString name = NameOf(argument);
        // "-style=fusion" has name "style=fusion" and is dropped alone; no following argument is
        // consumed.
        if (HasJoinedValue(name)) continue;
        const QtOption* option = QtOptionNamed(name);
        if (!option) {
            split.own.append(argument);
        } else if (option->takesValue) {
            // For ["app", "-style"], i + 1 equals 2, so missingValue becomes "-style" and nothing
            // is skipped; with several -platform options, the last value wins.
            if (i + 1 >= arguments.size()) split.missingValue = argument;
            else if (name == QLatin1String("platform")) split.platform = arguments.at(++i);
            else ++i;
        }
    }
    // The "--" itself is appended first, so the program's parser also treats what follows as
    // positional.
    for (; i < arguments.size(); ++i) split.own.append(arguments.at(i));
    return split;
}
