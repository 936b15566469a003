/*
 * Turns script words into settings. SettingOfWord finds a setting by key or name, ignoring ASCII
 * case. StateOfValue turns a value text into the control state that writes it: TRUE or FALSE for a
 * switch, or an exact level for a track bar.
 */
#include "script/setting_words.h"

#include <charconv>

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLettersIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// Whether the track bar has a position that writes level.
bool IsLevelOfItsTrackBar(const SettingInfo& setting, int level) {
    if (!setting.anisotropyScale) return level >= setting.trackMin && level <= setting.trackMax;
    // On an anisotropy-scaled bar, a level counts only when its track position stores that same
    // level back, so levels that fall between positions are refused.
    return StoredValue(setting, TrackPosition(setting, level)) == level;
}

}  // namespace

int SettingOfWord(std::string_view word) {
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingInfo& setting = kSettings[static_cast<std::size_t>(i)];
        if (SameLettersIgnoringCase(word, setting.key) || SameLettersIgnoringCase(word, setting.name)) return i;
    }
    return -1;
}

std::optional<int> WholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int number = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading '-' but no '+' or spaces, and stop must reach the end, so "12x"
    // and " 5" fail, as does a number outside int.
    const auto [stop, error] = std::from_chars(text.data(), end, number, 10);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<ControlState> StateOfValue(const SettingInfo& setting, std::string_view value) {
    if (setting.kind == SettingKind::Switch) {
        if (SameLettersIgnoringCase(value, "TRUE")) return ControlState{true, 0};
        if (SameLettersIgnoringCase(value, "FALSE")) return ControlState{false, 0};
        return std::nullopt;
    }
    const std::optional<int> level = WholeNumber(value);
    if (!level || !IsLevelOfItsTrackBar(setting, *level)) return std::nullopt;
    return ControlState{false, TrackPosition(setting, *level)};
}
