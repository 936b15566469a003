#include "script/settings_commands.h"

#include <array>
#include <optional>
#include <utility>

#include "files/file_commands.h"
#include "files/line_files.h"
#include "script/script_window.h"
#include "script/setting_words.h"
#include "lines/exceptions.h"
#include "lines/text_helpers.h"

namespace {

struct Assignment {
    int index;
    ControlState state;
};

const SettingInfo& Setting(int index) { return kSettings[static_cast<std::size_t>(index)]; }

std::string Refusal(const std::string& word, const std::string& why) { return "'" + word + "': " + why + "\n"; }

// The values the setting's control can take, for a refusal.
std::string ValuesTaken(const SettingInfo& setting) {
    if (setting.kind == SettingKind::Switch) return "TRUE or FALSE";
    if (setting.anisotropyScale) return "0, 1, 2, 4, 8 or 16";
    return IntToStr(setting.trackMin) + " to " + IntToStr(setting.trackMax);
}

std::string UnknownKey(const std::string& key) {
    return Refusal(key, "not one of the 28 settings (prismvale --get FILE lists them)");
}

// Reads file into window as Load does: its settings are read, with the rewrites a reading makes; asRead, when
// given, keeps the lines as the file holds them (sharing their bytes). False when it cannot be read, with Load's
// message in answer.
bool ReadFile(ScriptWindow& window, const std::string& file, ScriptAnswer& answer, TStrings* asRead = nullptr) {
    TStringList lines;
    try {
        LoadFromFile(lines, file);
    } catch (const Exception& e) {
        answer.err += e.Message() + "\n";
        answer.exitCode = kFileFailed;
        return false;
    }
    if (asRead) asRead->Assign(lines);
    window.ShowDocument(file, std::move(lines), file);
    return true;
}

// The line the window's control of setting index shows, or its message when the window greys it out.
std::string ShownLine(ScriptWindow& window, int index) {
    const SettingInfo& setting = Setting(index);
    HeadlessSettingControls& controls = window.Controls();
    if (!controls.valid[static_cast<std::size_t>(index)]) return DefectMessage(setting);
    const std::string key(setting.key);
    if (setting.kind == SettingKind::Switch)
        return key + "=" + (controls.CheckBox(static_cast<std::size_t>(index)).Checked() ? "TRUE" : "FALSE");
    return key + "=" + IntToStr(StoredValue(setting, controls.TrackBar(static_cast<std::size_t>(index)).Position()));
}

// The assignments as control states, or the refusal of every one that names no setting or a value its control
// cannot take.
std::vector<Assignment> ReadAssignments(const std::vector<std::string>& words, ScriptAnswer& answer) {
    std::vector<Assignment> assignments;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            answer.err += Refusal(word, "not KEY=VALUE");
            continue;
        }
        const std::string key = word.substr(0, equals);
        const int index = SettingOfWord(key);
        if (index < 0) {
            answer.err += UnknownKey(key);
            continue;
        }
        const std::string_view value = std::string_view(word).substr(equals + 1);
        const std::optional<ControlState> state = StateOfValue(Setting(index), value);
        if (!state) {
            answer.err += Refusal(word, std::string(Setting(index).key) + " takes " + ValuesTaken(Setting(index)));
            continue;
        }
        assignments.push_back({index, *state});
    }
    if (!answer.err.empty()) answer.exitCode = kArgumentRefused;
    return assignments;
}

// Operates the controls as a user would: a box ticked or unticked, a track bar moved; a control already where
// it is asked to be is left alone.
void Operate(ScriptWindow& window, const Assignment& assignment) {
    const std::size_t index = static_cast<std::size_t>(assignment.index);
    if (Setting(assignment.index).kind == SettingKind::Switch)
        window.Controls().CheckBox(index).SetChecked(assignment.state.checked);
    else
        window.Controls().TrackBar(index).SetPosition(assignment.state.position);
}

// The lines of the 28 settings that differ from the file as it was read, in the table's order.
std::string ChangedLines(const TStrings& before, const TStrings& after) {
    std::string changed;
    for (const SettingInfo& setting : kSettings) {
        const int line = after.IndexOfName(setting.key);
        if (line < 0) continue;
        if (line >= before.Count() || before.Strings(line) != after.Strings(line))
            changed += std::string(after.Strings(line)) + "\n";
    }
    return changed;
}

}  // namespace

ScriptAnswer GetSettings(const std::vector<std::string>& keys, const std::string& file) {
    ScriptAnswer answer;
    std::array<bool, kSettingCount> asked{};
    for (const std::string& key : keys) {
        const int index = SettingOfWord(key);
        if (index < 0)
            answer.err += UnknownKey(key);
        else
            asked[static_cast<std::size_t>(index)] = true;
    }
    if (!answer.err.empty()) {
        answer.exitCode = kArgumentRefused;
        return answer;
    }
    ScriptWindow window;
    if (!ReadFile(window, file, answer)) return answer;
    for (int i = 0; i < kSettingCount; ++i)
        if (keys.empty() || asked[static_cast<std::size_t>(i)]) answer.out += ShownLine(window, i) + "\n";
    return answer;
}

ScriptAnswer SetSettings(const std::vector<std::string>& words, const std::string& file, const Platform& platform,
                         FileIo& io) {
    ScriptAnswer answer;
    const std::vector<Assignment> assignments = ReadAssignments(words, answer);
    if (answer.exitCode != kDone) return answer;
    ScriptWindow window;
    DecideProgramFiles(window, platform);
    TStringList asRead;
    if (!ReadFile(window, file, answer, &asRead)) return answer;
    for (const Assignment& assignment : assignments)
        if (!window.Controls().valid[static_cast<std::size_t>(assignment.index)])
            answer.err += DefectMessage(Setting(assignment.index)) + "\n";
    if (!answer.err.empty()) {
        answer.exitCode = kArgumentRefused;
        return answer;
    }
    for (const Assignment& assignment : assignments) Operate(window, assignment);
    try {
        SaveCommand(window, platform, io);
    } catch (const Exception& e) {
        answer.err += e.Message() + "\n";
        answer.exitCode = kFileFailed;
        return answer;
    }
    answer.out = ChangedLines(asRead, window.Document());
    return answer;
}
