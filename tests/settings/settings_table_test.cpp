/*
 * Checks the settings table against a fixed list: the order, name, key, defect message and kind of
 * each setting, and the accepted range of each level. SettingIndex finds a setting by its name. A
 * level's track bar range can differ from its accepted range: MaxAnisotropy accepts levels 0 to 16
 * on a 0-to-5 bar. AnisotropyLevel and AnisotropyPosition convert between the two.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "settings/settings_table.h"

namespace {

// The 28 settings in reading order, with the exact key, message and accepted range of each.
struct Expected {
    // `name` is what SettingIndex finds; `key` is what lines are stored under, and the two differ
    // only for SmoothFrameRate.
    std::string name, key, message;
    SettingKind kind;
    // Compared only for levels; switches carry zeros that are not checked.
    int min, max;
};

// Every message is the key followed by ` not found/defective!`.
const std::vector<Expected> kExpected = {
    {"DetailMode", "DetailMode", "DetailMode not found/defective!", SettingKind::Level, 0, 2},
    {"SmoothFrameRate", "bSmoothFrameRate", "bSmoothFrameRate not found/defective!", SettingKind::Switch, 0, 0},
    {"StaticDecals", "StaticDecals", "StaticDecals not found/defective!", SettingKind::Switch, 0, 0},
    {"DynamicDecals", "DynamicDecals", "DynamicDecals not found/defective!", SettingKind::Switch, 0, 0},
    {"OnlyStreamInTextures", "OnlyStreamInTextures", "OnlyStreamInTextures not found/defective!", SettingKind::Switch, 0, 0},
    {"EnableHighPolyChars", "EnableHighPolyChars", "EnableHighPolyChars not found/defective!", SettingKind::Switch, 0, 0},
    {"Trilinear", "Trilinear", "Trilinear not found/defective!", SettingKind::Switch, 0, 0},
    {"OneFrameThreadLag", "OneFrameThreadLag", "OneFrameThreadLag not found/defective!", SettingKind::Switch, 0, 0},
    {"Fullscreen", "Fullscreen", "Fullscreen not found/defective!", SettingKind::Switch, 0, 0},
    {"SpeedTreeLeaves", "SpeedTreeLeaves", "SpeedTreeLeaves not found/defective!", SettingKind::Switch, 0, 0},
    {"SpeedTreeFronds", "SpeedTreeFronds", "SpeedTreeFronds not found/defective!", SettingKind::Switch, 0, 0},
    {"DynamicLights", "DynamicLights", "DynamicLights not found/defective!", SettingKind::Switch, 0, 0},
    {"DynamicShadows", "DynamicShadows", "DynamicShadows not found/defective!", SettingKind::Switch, 0, 0},
    {"CompositeDynamicLights", "CompositeDynamicLights", "CompositeDynamicLights not found/defective!", SettingKind::Switch, 0, 0},
    {"DirectionalLightmaps", "DirectionalLightmaps", "DirectionalLightmaps not found/defective!", SettingKind::Switch, 0, 0},
    {"MotionBlur", "MotionBlur", "MotionBlur not found/defective!", SettingKind::Switch, 0, 0},
    {"DepthOfField", "DepthOfField", "DepthOfField not found/defective!", SettingKind::Switch, 0, 0},
    {"Bloom", "Bloom", "Bloom not found/defective!", SettingKind::Switch, 0, 0},
    {"QualityBloom", "QualityBloom", "QualityBloom not found/defective!", SettingKind::Switch, 0, 0},
    {"Distortion", "Distortion", "Distortion not found/defective!", SettingKind::Switch, 0, 0},
    {"DropParticleDistortion", "DropParticleDistortion", "DropParticleDistortion not found/defective!", SettingKind::Switch, 0, 0},
    {"LensFlares", "LensFlares", "LensFlares not found/defective!", SettingKind::Switch, 0, 0},
    {"FogVolumes", "FogVolumes", "FogVolumes not found/defective!", SettingKind::Switch, 0, 0},
    {"UseVsync", "UseVsync", "UseVsync not found/defective!", SettingKind::Switch, 0, 0},
    {"SkeletalMeshLODBias", "SkeletalMeshLODBias", "SkeletalMeshLODBias not found/defective!", SettingKind::Level, 0, 1},
    {"MaxAnisotropy", "MaxAnisotropy", "MaxAnisotropy not found/defective!", SettingKind::Level, 0, 16},
    {"ShadowFilterQualityBias", "ShadowFilterQualityBias", "ShadowFilterQualityBias not found/defective!", SettingKind::Level, -1, 1},
    {"ParticleLODBias", "ParticleLODBias", "ParticleLODBias not found/defective!", SettingKind::Level, 0, INT_MAX},
};

TEST(SettingsTable, HoldsTheTwentyEightSettingsInReadingOrder) {
    // ASSERT rather than EXPECT, so the loop below never indexes kSettings out of range.
    ASSERT_EQ(kExpected.size(), kSettings.size());
    for (std::size_t i = 0; i < kExpected.size(); ++i) {
        const SettingInfo& s = kSettings[i];
        const Expected& e = kExpected[i];
        EXPECT_EQ(s.name, e.name) << i;
        EXPECT_EQ(s.key, e.key) << i;
        EXPECT_EQ(DefectMessage(s), e.message) << i;
        EXPECT_EQ(s.kind, e.kind) << i;
        // Only levels are checked for accepted range.
        if (e.kind == SettingKind::Level) {
            EXPECT_EQ(s.acceptedMin, e.min) << i;
            EXPECT_EQ(s.acceptedMax, e.max) << i;
        }
        // SettingIndex must agree with table order for every name.
        EXPECT_EQ(SettingIndex(e.name), static_cast<int>(i));
    }
    // Searching by the key, where it differs from the name, finds nothing.
    EXPECT_EQ(SettingIndex("bSmoothFrameRate"), -1) << "settings are found by name, not by key";
}

TEST(SettingsTable, TrackBarRanges) {
    struct Case {
        std::string name;
        int min, max;
    } cases[] = {{"DetailMode", 0, 2}, {"SkeletalMeshLODBias", 0, 1}, {"MaxAnisotropy", 0, 5},
                 {"ShadowFilterQualityBias", -1, 1}, {"ParticleLODBias", 0, INT_MAX}};
    for (const auto& c : cases) {
        const SettingInfo& s = kSettings[static_cast<std::size_t>(SettingIndex(c.name))];
        EXPECT_EQ(s.trackMin, c.min) << c.name;
        EXPECT_EQ(s.trackMax, c.max) << c.name;
    }
}

TEST(AnisotropyTable, MapsPositionsToLevels) {
    const int levels[] = {0, 1, 2, 4, 8, 16};
    for (int position = 0; position < 6; ++position) {
        EXPECT_EQ(AnisotropyLevel(position), levels[position]);
        EXPECT_EQ(AnisotropyPosition(levels[position]), position);
    }
    // Positions past 5 give the top level, 16, even at INT_MAX.
    EXPECT_EQ(AnisotropyLevel(6), 16);
    EXPECT_EQ(AnisotropyLevel(INT_MAX), 16);
}

TEST(AnisotropyTable, InBetweenLevelsShowAtTheLargestLevelNotAbove) {
    struct Case {
        int level, position;
    } cases[] = {{3, 2}, {5, 3}, {6, 3}, {7, 3}, {9, 4}, {12, 4}, {15, 4}};
    for (const auto& c : cases) EXPECT_EQ(AnisotropyPosition(c.level), c.position) << c.level;
}

}  // namespace
