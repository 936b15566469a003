#pragma once

#include <array>
#include <string>
#include <string_view>

enum class SettingKind { Switch, Level };

// One of the 28 engine settings the program knows.
struct SettingInfo {
    std::string_view name;  // used in the control, label, flag and handler names
    std::string_view key;   // looked up and written in the text, letters as written
    SettingKind kind;
    int acceptedMin;        // levels: the stored values reading accepts
    int acceptedMax;
    int trackMin;           // levels: the track bar's range
    int trackMax;
    bool anisotropyScale;   // positions stand for the levels of the anisotropy table
};

inline constexpr int kSettingCount = 28;

// Reading order; the index into this table identifies a setting everywhere.
extern const std::array<SettingInfo, kSettingCount> kSettings;

// Index of the setting of that name in kSettings, or -1.
int SettingIndex(std::string_view name);

// The line appended to the message pane when the setting cannot be read.
std::string DefectMessage(const SettingInfo& setting);

// The track bar position that shows an accepted stored value.
int TrackPosition(const SettingInfo& setting, int stored);

// The value written for a track bar position.
int StoredValue(const SettingInfo& setting, int position);

// The anisotropy level a track bar position stands for: 0, 1, 2, 4, 8, 16; positions past the table give 16.
int AnisotropyLevel(int position);

// The track bar position for a stored anisotropy level: the largest table level not above it.
int AnisotropyPosition(int level);
