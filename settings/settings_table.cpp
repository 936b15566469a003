#include "settings/settings_table.h"

#include <climits>

namespace {

constexpr SettingInfo Switch(std::string_view name, std::string_view key) {
    return {name, key, SettingKind::Switch, 0, 0, 0, 0, false};
}
constexpr SettingInfo Switch(std::string_view name) { return Switch(name, name); }

constexpr SettingInfo Level(std::string_view name, int acceptedMin, int acceptedMax, int trackMin, int trackMax,
                            bool anisotropyScale = false) {
    return {name, name, SettingKind::Level, acceptedMin, acceptedMax, trackMin, trackMax, anisotropyScale};
}

constexpr int kAnisotropyLevels[] = {0, 1, 2, 4, 8, 16};

}  // namespace

const std::array<SettingInfo, kSettingCount> kSettings = {{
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

int SettingIndex(std::string_view name) {
    for (int i = 0; i < kSettingCount; ++i)
        if (kSettings[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

std::string DefectMessage(const SettingInfo& setting) {
    return std::string(setting.key) + " not found/defective!";
}

int TrackPosition(const SettingInfo& setting, int stored) {
    return setting.anisotropyScale ? AnisotropyPosition(stored) : stored;
}

int StoredValue(const SettingInfo& setting, int position) {
    return setting.anisotropyScale ? AnisotropyLevel(position) : position;
}

int AnisotropyLevel(int position) {
    if (position >= 0 && position < static_cast<int>(std::size(kAnisotropyLevels))) return kAnisotropyLevels[position];
    return 16;
}

int AnisotropyPosition(int level) {
    int position = 0;
    for (int i = 0; i < static_cast<int>(std::size(kAnisotropyLevels)); ++i)
        if (kAnisotropyLevels[i] <= level) position = i;
    return position;
}
