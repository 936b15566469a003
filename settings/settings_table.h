#pragma once

#include <array>
#include <climits>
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

namespace setting_rows {

constexpr SettingInfo Switch(std::string_view name, std::string_view key) {
    return {name, key, SettingKind::Switch, 0, 0, 0, 0, false};
}
constexpr SettingInfo Switch(std::string_view name) { return Switch(name, name); }

constexpr SettingInfo Level(std::string_view name, int acceptedMin, int acceptedMax, int trackMin, int trackMax,
                            bool anisotropyScale = false) {
    return {name, name, SettingKind::Level, acceptedMin, acceptedMax, trackMin, trackMax, anisotropyScale};
}

}  // namespace setting_rows

// The settings in reading order; the index into this table identifies a setting everywhere. The window's own
// table of controls is checked against these names and this order when the program is built.
inline constexpr std::array<SettingInfo, kSettingCount> kSettings = [] {
    using namespace setting_rows;
    return std::array<SettingInfo, kSettingCount>{{
        Level("DetailMode", 0, 2, 0, 2),
        Switch("SmoothFrameRate", "bSmoothFrameRate"),
        Switch("StaticDecals"),
        Switch("DynamicDecals"),
        Switch("OnlyStreamInTextures"),
        Switch("EnableHighPolyChars"),
        Switch("Trilinear"),
        Switch("OneFrameThreadLag"),
        Switch("Fullscreen"),
        Switch("SpeedTreeLeaves"),
        Switch("SpeedTreeFronds"),
        Switch("DynamicLights"),
        Switch("DynamicShadows"),
        Switch("CompositeDynamicLights"),
        Switch("DirectionalLightmaps"),
        Switch("MotionBlur"),
        Switch("DepthOfField"),
        Switch("Bloom"),
        Switch("QualityBloom"),
        Switch("Distortion"),
        Switch("DropParticleDistortion"),
        Switch("LensFlares"),
        Switch("FogVolumes"),
        Switch("UseVsync"),
        Level("SkeletalMeshLODBias", 0, 1, 0, 1),
        Level("MaxAnisotropy", 0, 16, 0, 5, true),
        Level("ShadowFilterQualityBias", -1, 1, -1, 1),
        Level("ParticleLODBias", 0, INT_MAX, 0, INT_MAX),
    }};
}();

static_assert(
    [] {
        for (const SettingInfo& setting : kSettings)
            if (setting.name.empty() || setting.key.empty()) return false;
        return true;
    }(),
    "every one of the rows of kSettings is filled in");

// Index of the setting of that name in kSettings, or -1.
constexpr int SettingIndex(std::string_view name) {
    for (int i = 0; i < kSettingCount; ++i)
        if (kSettings[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

// Index of a setting named in the program's code: a name outside the table does not compile.
consteval int KnownSetting(std::string_view name) {
    const int index = SettingIndex(name);
    if (index < 0) throw "no setting of that name";
    return index;
}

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
