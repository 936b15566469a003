/*
 * Pairs each setting with pointers to members of TForm1, so code that builds or binds the window
 * reaches a setting's control, label, flag and handler through one row. A row fills only the
 * members of its kind: a switch names a check box, and a level names a track bar and its label.
 * Compile-time checks below walk the rows in index step with kSettings. kRowsInHintOrder then
 * regroups the same rows by hint number.
 */
#pragma once

// The window's table of the 28 settings: for each, in kSettings order, the members of TForm1 that carry it
// (control, label, valid flag, change handler) and how the form lays its control out. The compiler checks the
// table against kSettings and against TForm1's members; the window is built and bound from it alone.

#include <QPoint>
#include <QRect>

#include <array>
#include <string_view>

#include "settings/settings_table.h"
#include "ui/window/Unit1.h"

// Every member defaults to null, zero or empty, so a row lists only what its kind uses.
// MatchesSettingsTable rejects a row that mixes the two kinds.
struct SettingRow {
    // Must equal kSettings[i].name at the same index, so reordering either table alone fails the
    // build.
    std::string_view name;              // as in kSettings
    // Required in every row, whatever its kind.
    bool TForm1::*valid = nullptr;
    // Called on the form with a QObject* argument. Every row must name one, though only
    // unsanitized builds check this.
    void (TForm1::*handler)(QObject*) = nullptr;
    // Set exactly when kSettings gives the setting the Switch kind; switches have no trackBar and
    // no label.
    CheckBox* TForm1::*checkBox = nullptr;  // a switch's control
    // Set exactly for settings that are not switches, and always together with label.
    TrackBar* TForm1::*trackBar = nullptr;  // a level's control, named by its label
    // Null for switches, whose caption sits on the check box itself.
    Label* TForm1::*label = nullptr;
    // The form member holding the page that parents the control. It is required in every row.
    QWidget* TForm1::*page = nullptr;
    // Made by CheckBoxAt or TrackBarAt, which fix every part of the rectangle but the top, and for
    // check boxes the width.
    QRect control;                      // pixels at 96 dpi within the page
    // Counted separately on each page and not in row order. For example, Tab_Effects runs from
    // Bloom at 0 to ParticleLODBias at 8.
    int tabOrder = 0;                   // within the page
    // Stays at the default (0, 0) for switches, which have no label.
    QPoint labelAt;                     // a level's label: its top left; as wide as its caption, 13 high
    // For a level this is its label's text, which may differ from both name and
    // labelDesignCaption, as MaxAnisotropy shows.
    std::string_view caption;           // the check box's or the label's, as FormCreate sets it
    // Empty for switches.
    std::string_view labelDesignCaption;  // a level's label before FormCreate sets its caption
    // One text may serve several rows, as kSpeedTreeHint does for both SpeedTree rows.
    std::string_view hint;              // the control's, and a level's label's
    // Switches hold 1 to kSwitchCount, and levels hold the numbers above that up to kSettingCount.
    // kRowsInHintOrder places each row at index hintNumber - 1.
    int hintNumber = 0;                 // its row in FormCreate's hints (1 to 28), also the order of its caption
};

namespace setting_rows {

// Every check box stands at left 8 and is 17 high. CheckBoxAt(32, 129) gives left 8, top 32, width
// 129, height 17.
constexpr QRect CheckBoxAt(int top, int width) { return {8, top, width, 17}; }
// Every track bar stands at left 200 and is 225 by 45. DetailMode's TrackBarAt(88) puts it 3
// pixels below its 13-high label at top 72.
constexpr QRect TrackBarAt(int top) { return {200, top, 225, 45}; }

// Shared by the SpeedTreeLeaves and SpeedTreeFronds rows.
constexpr std::string_view kSpeedTreeHint = "If Disabled, some of the decoration-Plants will be removed, but not all";

}  // namespace setting_rows

// Each row names the fields its kind has; the others keep their defaults, which GCC would warn about.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
inline constexpr std::array<SettingRow, kSettingCount> kSettingRows = [] {
    using namespace setting_rows;
    using T = TForm1;
    // The immediately invoked lambda confines the using-directive and the alias T to this table.
    // Rows follow kSettings order, not page, tab or hint order.
    return std::array<SettingRow, kSettingCount>{{
        {.name = "DetailMode", .valid = &T::valid_DetailMode, .handler = &T::tb_DetailModeChange,
         .trackBar = &T::tb_DetailMode, .label = &T::Lab_DetailMode, .page = &T::Tab_Geometric,
         .control = TrackBarAt(88), .tabOrder = 0, .labelAt = {272, 72}, .caption = "DetailMode (0 to 2)",
         .labelDesignCaption = "DetailMode (0 to 2",
         .hint = "Sets the Details of the Map, reducing will removing decoration-Effects from Maps but increases FPS "
                 "and maybe occur an Gameplay-advance.",
         .hintNumber = 24},
        {.name = "SmoothFrameRate", .valid = &T::valid_SmoothFrameRate, .handler = &T::ckbx_SmoothFrameRateClick,
         .checkBox = &T::ckbx_SmoothFrameRate, .page = &T::Tab_Misc, .control = CheckBoxAt(8, 137), .tabOrder = 0,
         .caption = "Smooth Framerate",
         .hint = "Caps the Framerate to a maximum of per default 62 fps, leave this option will hold the Framerate "
                 "stable and less jerky",
         .hintNumber = 1},
        {.name = "StaticDecals", .valid = &T::valid_StaticDecals, .handler = &T::ckbx_StaticDecalsClick,
         .checkBox = &T::ckbx_StaticDecals, .page = &T::Tab_Texture, .control = CheckBoxAt(8, 121), .tabOrder = 0,
         .caption = "Static Decals", .hint = "Static Decals are Posters or other Decoration build in the Map",
         .hintNumber = 2},
        {.name = "DynamicDecals", .valid = &T::valid_DynamicDecals, .handler = &T::ckbx_DynamicDecalsClick,
         .checkBox = &T::ckbx_DynamicDecals, .page = &T::Tab_Texture, .control = CheckBoxAt(32, 129), .tabOrder = 1,
         .caption = "Dynamic Decals",
         .hint = "Dynamic Decals are Marks caused by Players, like Bulletholes in the surrounding Area",
         .hintNumber = 3},
        {.name = "OnlyStreamInTextures", .valid = &T::valid_OnlyStreamInTextures,
         .handler = &T::ckbx_OnlyStreamInTexturesClick, .checkBox = &T::ckbx_OnlyStreamInTextures,
         .page = &T::Tab_Texture, .control = CheckBoxAt(56, 161), .tabOrder = 2, .caption = "OnlyStreamInTextures",
         .hint = "I Noticed no effect, correct me if im wrong...", .hintNumber = 4},
        {.name = "EnableHighPolyChars", .valid = &T::valid_EnableHighPolyChars,
         .handler = &T::ckbx_EnableHighPolyCharsClick, .checkBox = &T::ckbx_EnableHighPolyChars,
         .page = &T::Tab_Geometric, .control = CheckBoxAt(8, 161), .tabOrder = 1,
         .caption = "Enable Detailed Characters", .hint = "Enables Detailed Characters", .hintNumber = 5},
        {.name = "Trilinear", .valid = &T::valid_Trilinear, .handler = &T::ckbx_TrilinearClick,
         .checkBox = &T::ckbx_Trilinear, .page = &T::Tab_Misc, .control = CheckBoxAt(32, 113), .tabOrder = 3,
         .caption = "Trilinear Filtering",
         .hint = "Turns on Trilinear Filtering, increases Image-quality. But MaxAnisotrophy will have more effect.",
         .hintNumber = 6},
        {.name = "OneFrameThreadLag", .valid = &T::valid_OneFrameThreadLag, .handler = &T::ckbx_OneFrameThreadLagClick,
         .checkBox = &T::ckbx_OneFrameThreadLag, .page = &T::Tab_Misc, .control = CheckBoxAt(56, 169), .tabOrder = 4,
         .caption = "OneFrameThreadLag", .hint = "dont known yet", .hintNumber = 7},
        {.name = "Fullscreen", .valid = &T::valid_Fullscreen, .handler = &T::ckbx_FullscreenClick,
         .checkBox = &T::ckbx_Fullscreen, .page = &T::Tab_Misc, .control = CheckBoxAt(144, 113), .tabOrder = 5,
         .caption = "Fullscreen", .hint = "Fullscreen, what else?", .hintNumber = 8},
        {.name = "SpeedTreeLeaves", .valid = &T::valid_SpeedTreeLeaves, .handler = &T::ckbx_SpeedTreeLeavesClick,
         .checkBox = &T::ckbx_SpeedTreeLeaves, .page = &T::Tab_Misc, .control = CheckBoxAt(80, 145), .tabOrder = 1,
         .caption = "SpeedTreeLeaves", .hint = kSpeedTreeHint, .hintNumber = 9},
        {.name = "SpeedTreeFronds", .valid = &T::valid_SpeedTreeFronds, .handler = &T::ckbx_SpeedTreeFrondsClick,
         .checkBox = &T::ckbx_SpeedTreeFronds, .page = &T::Tab_Misc, .control = CheckBoxAt(104, 145), .tabOrder = 2,
         .caption = "SpeedTreeFronds", .hint = kSpeedTreeHint, .hintNumber = 10},
        {.name = "DynamicLights", .valid = &T::valid_DynamicLights, .handler = &T::ckbx_DynamicLightsClick,
         .checkBox = &T::ckbx_DynamicLights, .page = &T::Tab_Light, .control = CheckBoxAt(8, 137), .tabOrder = 0,
         .caption = "Dynamic Lights",
         .hint = "Enables Dynamic Light, Lightsources like a flying Rocket will interact with the Surrounding",
         .hintNumber = 11},
        {.name = "DynamicShadows", .valid = &T::valid_DynamicShadows, .handler = &T::ckbx_DynamicShadowsClick,
         .checkBox = &T::ckbx_DynamicShadows, .page = &T::Tab_Light, .control = CheckBoxAt(32, 153), .tabOrder = 1,
         .caption = "Dynamic Shadows",
         .hint = "Dynamic Shadows are Shadows thrown by moving Objects like Players and Vehicles", .hintNumber = 14},
        {.name = "CompositeDynamicLights", .valid = &T::valid_CompositeDynamicLights,
         .handler = &T::ckbx_CompositeDynamicLightsClick, .checkBox = &T::ckbx_CompositeDynamicLights,
         .page = &T::Tab_Light, .control = CheckBoxAt(64, 169), .tabOrder = 3, .caption = "CompositeDynamicLights",
         .hint = "Lower Quality of dynamic light, will slightly increase Performance but decrease Image Quality",
         .hintNumber = 12},
        {.name = "DirectionalLightmaps", .valid = &T::valid_DirectionalLightmaps,
         .handler = &T::ckbx_DirectionalLightmapsClick, .checkBox = &T::ckbx_DirectionalLightmaps,
         .page = &T::Tab_Light, .control = CheckBoxAt(88, 169), .tabOrder = 4, .caption = "DirectionalLightmaps",
         .hint = "Higher Quality of dynamic Light, Textures will have Bumbs and Stuff, if turned off, Textures appear "
                 "flatter",
         .hintNumber = 13},
        {.name = "MotionBlur", .valid = &T::valid_MotionBlur, .handler = &T::ckbx_MotionBlurClick,
         .checkBox = &T::ckbx_MotionBlur, .page = &T::Tab_Effects, .control = CheckBoxAt(8, 113), .tabOrder = 1,
         .caption = "Motion Blur",
         .hint = "Motion Blur blurs your Screen if you move fast, doesnt effect to general Blur in Game. Note: I have "
                 "seen no Motion Blur ingame, jet.",
         .hintNumber = 15},
        {.name = "DepthOfField", .valid = &T::valid_DepthOfField, .handler = &T::ckbx_DepthOfFieldClick,
         .checkBox = &T::ckbx_DepthOfField, .page = &T::Tab_Effects, .control = CheckBoxAt(32, 137), .tabOrder = 2,
         .caption = "Depth of Field",
         .hint = "If Removed, the Image will look way sharper and less blurry and bloomed, it removes the Foggy look",
         .hintNumber = 16},
        {.name = "Bloom", .valid = &T::valid_Bloom, .handler = &T::ckbx_BloomClick, .checkBox = &T::ckbx_Bloom,
         .page = &T::Tab_Effects, .control = CheckBoxAt(56, 97), .tabOrder = 0, .caption = "Bloom",
         .hint = "Disables Bloom, but for best effect, Diable Depth of Field", .hintNumber = 17},
        {.name = "QualityBloom", .valid = &T::valid_QualityBloom, .handler = &T::ckbx_QualityBloomClick,
         .checkBox = &T::ckbx_QualityBloom, .page = &T::Tab_Effects, .control = CheckBoxAt(80, 137), .tabOrder = 3,
         .caption = "Quality-Bloom", .hint = "Uses a more accurate form of Bloom", .hintNumber = 18},
        {.name = "Distortion", .valid = &T::valid_Distortion, .handler = &T::ckbx_DistortionClick,
         .checkBox = &T::ckbx_Distortion, .page = &T::Tab_Effects, .control = CheckBoxAt(104, 97), .tabOrder = 4,
         .caption = "Disortion", .hint = "Disable Disortions like the ones around exploding Rockets.", .hintNumber = 19},
        {.name = "DropParticleDistortion", .valid = &T::valid_DropParticleDistortion,
         .handler = &T::ckbx_DropParticleDistortionClick, .checkBox = &T::ckbx_DropParticleDistortion,
         .page = &T::Tab_Effects, .control = CheckBoxAt(128, 161), .tabOrder = 5, .caption = "DropParticleDistortion",
         .hint = "dont know yet what is does, seems to switch on by themself", .hintNumber = 20},
        {.name = "LensFlares", .valid = &T::valid_LensFlares, .handler = &T::ckbx_LensFlaresClick,
         .checkBox = &T::ckbx_LensFlares, .page = &T::Tab_Effects, .control = CheckBoxAt(152, 97), .tabOrder = 6,
         .caption = "Lens Flares", .hint = "Disables Lensflares, but i noticed as near as no effect.", .hintNumber = 21},
        {.name = "FogVolumes", .valid = &T::valid_FogVolumes, .handler = &T::ckbx_FogVolumesClick,
         .checkBox = &T::ckbx_FogVolumes, .page = &T::Tab_Effects, .control = CheckBoxAt(176, 121), .tabOrder = 7,
         .caption = "Volumetric Fog", .hint = "It should disable Fog Volumes ingame.", .hintNumber = 22},
        {.name = "UseVsync", .valid = &T::valid_UseVsync, .handler = &T::ckbx_UseVsyncClick,
         .checkBox = &T::ckbx_UseVsync, .page = &T::Tab_Misc, .control = CheckBoxAt(168, 97), .tabOrder = 7,
         .caption = "VSynch",
         .hint = "Switches on Vertical Synchronisation, if you get ill during Game, try this switched on.",
         .hintNumber = 23},
        {.name = "SkeletalMeshLODBias", .valid = &T::valid_SkeletalMeshLODBias,
         .handler = &T::tb_SkeletalMeshLODBiasChange, .trackBar = &T::tb_SkeletalMeshLODBias,
         .label = &T::Lab_SkeletalMeshLODBias, .page = &T::Tab_Geometric, .control = TrackBarAt(24), .tabOrder = 2,
         .labelAt = {248, 8}, .caption = "SkeletalMeshLODBias (Best to whorst)",
         .labelDesignCaption = "SkeletalMeshLODBias 0 to 1",
         .hint = "Effects for Textures on Objects, LOWER Values makes things look sharper in cost of some Performance",
         .hintNumber = 25},
        {.name = "MaxAnisotropy", .valid = &T::valid_MaxAnisotropy, .handler = &T::tb_MaxAnisotropyChange,
         .trackBar = &T::tb_MaxAnisotropy, .label = &T::Lab_MaxAnisotropy, .page = &T::Tab_Misc,
         .control = TrackBarAt(24), .tabOrder = 6, .labelAt = {248, 8}, .caption = "Anisotrop Filtering (0 to 16)",
         .labelDesignCaption = "MaxAnisotropy 0 to 16",
         .hint = "More Anisotrophy will cause sharper Textures, but decrease Performance", .hintNumber = 28},
        {.name = "ShadowFilterQualityBias", .valid = &T::valid_ShadowFilterQualityBias,
         .handler = &T::tb_ShadowFilterQualityBiasChange, .trackBar = &T::tb_ShadowFilterQualityBias,
         .label = &T::Lab_ShadowFilterQualityBias, .page = &T::Tab_Light, .control = TrackBarAt(24), .tabOrder = 2,
         .labelAt = {240, 8}, .caption = "ShadowFilterQualityBias (-1 to 1)",
         .labelDesignCaption = "ShadowFilterQualityBias (-1 to 1)",
         .hint = "If Shadows are Enabled, this will increase their Quality, but i noticed no effect yet..",
         .hintNumber = 27},
        {.name = "ParticleLODBias", .valid = &T::valid_ParticleLODBias, .handler = &T::tb_ParticleLODBiasChange,
         .trackBar = &T::tb_ParticleLODBias, .label = &T::Lab_ParticleLODBias, .page = &T::Tab_Effects,
         .control = TrackBarAt(24), .tabOrder = 8, .labelAt = {240, 8}, .caption = "ParticleLODBias (best to whorst)",
         .labelDesignCaption = "ParticleLODBias (min-max)",
         .hint = "Effects for Textures on Particles, LOWER Values makes things look sharper in cost of some "
                 "Performance",
         .hintNumber = 26},
    }};
}();
#pragma GCC diagnostic pop

namespace setting_rows {

// Counted from kSettings at compile time. HintNumbersComplete uses it as the boundary between
// switch and level hint numbers, 23 with the rows as given.
constexpr int kSwitchCount = [] {
    int count = 0;
    // The comparison yields a bool, which adds 1 or 0.
    for (const SettingInfo& setting : kSettings) count += setting.kind == SettingKind::Switch;
    return count;
}();

// Whether a row names its change handler. GCC's null-pointer sanitizer makes the test of a member function
// pointer no constant expression, so a sanitized build leaves it to the normal build, which checks it.
constexpr bool HasHandler(const SettingRow& row) {
#ifdef PRISMVALE_SANITIZED_BUILD
    (void)row;
    // A sanitized build lets every row pass this test and relies on a normal build to catch a
    // missing handler.
    return true;
#else
    return row.handler != nullptr;
#endif
}

// Each row carries its setting's name in kSettings order, and the members of its kind.
constexpr bool MatchesSettingsTable() {
    // Walks both tables by the same index, so kSettingRows[i] must describe kSettings[i].
    // kSettingRows has kSettingCount entries by its type.
    for (std::size_t i = 0; i < kSettingRows.size(); ++i) {
        const SettingRow& row = kSettingRows[i];
        const bool isSwitch = kSettings[i].kind == SettingKind::Switch;
        // Name, valid flag, handler and page are required of every row, whatever its kind.
        if (row.name != kSettings[i].name || !row.valid || !HasHandler(row) || !row.page) return false;
        // A switch must name a check box and no track bar. Any other kind must name a track bar
        // and no check box, so exactly one control is set.
        if (isSwitch != (row.checkBox != nullptr) || isSwitch == (row.trackBar != nullptr)) return false;
        // A track bar and its label come as a pair: both set or both null.
        if ((row.trackBar != nullptr) != (row.label != nullptr)) return false;
    }
    return true;
}

// The hint numbers run 1 to 23 over the switches and 24 to 28 over the levels, each number once.
constexpr bool HintNumbersComplete() {
    // Indexed directly by hint number from 1 to kSettingCount. Slot 0 stays unused, so numbers
    // need no shift.
    std::array<int, kSettingCount + 1> seen{};
    for (std::size_t i = 0; i < kSettingRows.size(); ++i) {
        const int number = kSettingRows[i].hintNumber;
        const bool isSwitch = kSettings[i].kind == SettingKind::Switch;
        // The range test comes first and short-circuits, so an out-of-range number never indexes
        // seen. seen[number]++ tests the old count, so the first use of a number passes and the
        // second fails. Example: DetailMode is a level, so with 23 switches it needs a number from
        // 24 to 28, and it has 24.
        if (number < 1 || number > kSettingCount || (number <= kSwitchCount) != isSwitch || seen[number]++) return false;
    }
    return true;
}

}  // namespace setting_rows

// A row that drifts from kSettings in name, order or kind stops the build rather than failing at
// run time.
static_assert(setting_rows::MatchesSettingsTable(), "the window's rows follow kSettings: names, order and kinds");
// With kSettingCount rows, each holding a distinct number from 1 to kSettingCount, passing means
// the numbers cover that range exactly once.
static_assert(setting_rows::HintNumbersComplete(), "every setting has its own hint number");

// The rows in the order of their hint numbers: the check boxes, then the levels, as FormCreate takes them.
inline constexpr std::array<const SettingRow*, kSettingCount> kRowsInHintOrder = [] {
    // Value-initialized to null. The hint-number assert guarantees the loop fills every slot
    // exactly once, so no null survives.
    std::array<const SettingRow*, kSettingCount> rows{};
    // Hint number n lands at index n - 1. SmoothFrameRate (1) goes to 0, ParticleLODBias (26) to
    // 25, and MaxAnisotropy (28) to 27.
    for (const SettingRow& row : kSettingRows) rows[static_cast<std::size_t>(row.hintNumber - 1)] = &row;
    // The pointers refer to the inline constexpr kSettingRows, an object of static storage, so
    // they stay valid for the whole program.
    return rows;
}();
