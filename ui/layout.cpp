/*
 * Builds the window's 46 component rows as one constant table from small constexpr helpers; each
 * helper fixes the kind, size and placement shared by one sort of component. Row fills every
 * ComponentLayout field in declared order, and Page, Box, Track and SettingLabel call it with
 * their fixed values. LayoutOf finds a row by name, and DesignCaption picks the caption shown
 * before FormCreate runs.
 */
#include "ui/layout.h"

#include <stdexcept>
#include <string>

namespace {

using K = ComponentKind;

// This is the parent name for the window's own components, as the header's parent rule reads it.
constexpr std::string_view kWindow = "";
// This is the parent of every page, so it must equal the PageControl1 row's name for the pages to
// hang from that control.
constexpr std::string_view kPages = "PageControl1";

// These hints are shared by more than one row: each setting's label and its track bar carry the
// same text, and both SpeedTree boxes use kSpeedTreeHint.
constexpr std::string_view kSpeedTreeHint =
    "If Disabled, some of the decoration-Plants will be removed, but not all";
constexpr std::string_view kDetailModeHint =
    "Sets the Details of the Map, reducing will removing decoration-Effects from Maps but increases FPS and maybe "
    "occur an Gameplay-advance.";
constexpr std::string_view kSkeletalHint =
    "Effects for Textures on Objects, LOWER Values makes things look sharper in cost of some Performance";
constexpr std::string_view kParticleHint =
    "Effects for Textures on Particles, LOWER Values makes things look sharper in cost of some Performance";
constexpr std::string_view kShadowHint =
    "If Shadows are Enabled, this will increase their Quality, but i noticed no effect yet..";
constexpr std::string_view kAnisotropyHint = "More Anisotrophy will cause sharper Textures, but decrease Performance";

// The arguments map one to one onto ComponentLayout's field order, so a field added or moved there
// must be matched here. The four trailing texts default to empty.
constexpr ComponentLayout Row(std::string_view name, K kind, std::string_view parent, int left, int top, int width,
                              int height, int tabOrder, std::string_view caption = {}, std::string_view hint = {},
                              std::string_view designCaption = {}, std::string_view accessibleName = {}) {
    return {name, kind, parent, left, top, width, height, tabOrder, caption, hint, designCaption, accessibleName};
}

// A page has zero geometry and no tab stop, and its parent is kPages. For example,
// Page("Tab_Misc", "Misc.") gives a TabSheet row under PageControl1 at 0, 0, 0, 0.
constexpr ComponentLayout Page(std::string_view name, std::string_view caption) {
    return Row(name, K::TabSheet, kPages, 0, 0, 0, 0, kNoTabStop, caption);
}

// Every check box sits 8 pixels from its page's left and is 17 high. For example,
// ckbx_StaticDecals becomes left 8, top 8, 121 by 17, tab order 0.
constexpr ComponentLayout Box(std::string_view name, std::string_view page, int top, int width, int tabOrder,
                              std::string_view caption, std::string_view hint) {
    return Row(name, K::CheckBox, page, 8, top, width, 17, tabOrder, caption, hint);
}

// Track bars share one column: left 200, 225 wide, 45 high, with no caption. For example,
// tb_DetailMode spans x 200 to 425 from top 88.
constexpr ComponentLayout Track(std::string_view name, std::string_view page, int top, int tabOrder,
                                std::string_view hint) {
    return Row(name, K::TrackBar, page, 200, top, 225, 45, tabOrder, {}, hint);
}

// A setting's label is as wide as its caption, 13 high, and never takes focus. Its separate design
// caption shows until FormCreate sets the real one.
constexpr ComponentLayout SettingLabel(std::string_view name, std::string_view page, int left, int top,
                                       std::string_view caption, std::string_view hint,
                                       std::string_view designCaption) {
    return Row(name, K::Label, page, left, top, kAutoWidth, 13, kNoTabStop, caption, hint, designCaption);
}

}  // namespace

// Rows follow the layout, not the tab order. Tab order is stored per row and counts within each
// parent, so on Tab_Geometric the track, box and track read 0, 1, 2 even though labels are listed
// among them. Because this is aggregate initialization, listing fewer than kComponentCount rows
// would compile and leave default rows at the end, while listing more would not compile.
const std::array<ComponentLayout, kComponentCount> kLayout = {{
    // The window.
    Row("Label1", K::Label, kWindow, 8, 0, kAutoWidth, 13, kNoTabStop),
    Row("btnLoad", K::Button, kWindow, 8, 456, 75, 25, 0, "Load"),
    Row("Memo1", K::Memo, kWindow, 456, 16, 337, 377, 1, {}, {}, {}, "Settings file"),
    Row("Memo2", K::Memo, kWindow, 456, 400, 337, 89, 2, {}, {}, {}, "Messages"),
    Row("btnSave", K::Button, kWindow, 120, 456, 75, 25, 3, "Save"),
    Row("StatusBar1", K::StatusBar, kWindow, 0, 496, 798, 19, kNoTabStop, {}, {}, {}, "File"),
    Row("PageControl1", K::PageControl, kWindow, 8, 16, 441, 425, 5, {}, {}, {}, "Settings pages"),
    Row("OpenDialog1", K::OpenDialog, kWindow, 0, 0, 0, 0, kNoTabStop),
    // The pages, in page order.
    Page("Tab_Texture", "Texture"),
    Page("Tab_Geometric", "Geometric"),
    Page("Tab_Misc", "Misc."),
    Page("Tab_Light", "Light"),
    Page("Tab_Effects", "Effects"),
    // Texture.
    Box("ckbx_StaticDecals", "Tab_Texture", 8, 121, 0, "Static Decals",
        "Static Decals are Posters or other Decoration build in the Map"),
    Box("ckbx_DynamicDecals", "Tab_Texture", 32, 129, 1, "Dynamic Decals",
        "Dynamic Decals are Marks caused by Players, like Bulletholes in the surrounding Area"),
    Box("ckbx_OnlyStreamInTextures", "Tab_Texture", 56, 161, 2, "OnlyStreamInTextures",
        "I Noticed no effect, correct me if im wrong..."),
    // Geometric.
    SettingLabel("Lab_DetailMode", "Tab_Geometric", 272, 72, "DetailMode (0 to 2)", kDetailModeHint,
                 "DetailMode (0 to 2"),
    SettingLabel("Lab_SkeletalMeshLODBias", "Tab_Geometric", 248, 8, "SkeletalMeshLODBias (Best to whorst)",
                 kSkeletalHint, "SkeletalMeshLODBias 0 to 1"),
    Track("tb_DetailMode", "Tab_Geometric", 88, 0, kDetailModeHint),
    Box("ckbx_EnableHighPolyChars", "Tab_Geometric", 8, 161, 1, "Enable Detailed Characters",
        "Enables Detailed Characters"),
    Track("tb_SkeletalMeshLODBias", "Tab_Geometric", 24, 2, kSkeletalHint),
    // Misc.
    SettingLabel("Lab_MaxAnisotropy", "Tab_Misc", 248, 8, "Anisotrop Filtering (0 to 16)", kAnisotropyHint,
                 "MaxAnisotropy 0 to 16"),
    Box("ckbx_SmoothFrameRate", "Tab_Misc", 8, 137, 0, "Smooth Framerate",
        "Caps the Framerate to a maximum of per default 62 fps, leave this option will hold the Framerate stable "
        "and less jerky"),
    Box("ckbx_SpeedTreeLeaves", "Tab_Misc", 80, 145, 1, "SpeedTreeLeaves", kSpeedTreeHint),
    Box("ckbx_SpeedTreeFronds", "Tab_Misc", 104, 145, 2, "SpeedTreeFronds", kSpeedTreeHint),
    Box("ckbx_Trilinear", "Tab_Misc", 32, 113, 3, "Trilinear Filtering",
        "Turns on Trilinear Filtering, increases Image-quality. But MaxAnisotrophy will have more effect."),
    Box("ckbx_OneFrameThreadLag", "Tab_Misc", 56, 169, 4, "OneFrameThreadLag", "dont known yet"),
    Box("ckbx_Fullscreen", "Tab_Misc", 144, 113, 5, "Fullscreen", "Fullscreen, what else?"),
    Track("tb_MaxAnisotropy", "Tab_Misc", 24, 6, kAnisotropyHint),
    Box("ckbx_UseVsync", "Tab_Misc", 168, 97, 7, "VSynch",
        "Switches on Vertical Synchronisation, if you get ill during Game, try this switched on."),
    // Light.
    SettingLabel("Lab_ShadowFilterQualityBias", "Tab_Light", 240, 8, "ShadowFilterQualityBias (-1 to 1)", kShadowHint,
                 "ShadowFilterQualityBias (-1 to 1)"),
    Box("ckbx_DynamicLights", "Tab_Light", 8, 137, 0, "Dynamic Lights",
        "Enables Dynamic Light, Lightsources like a flying Rocket will interact with the Surrounding"),
    Box("ckbx_DynamicShadows", "Tab_Light", 32, 153, 1, "Dynamic Shadows",
        "Dynamic Shadows are Shadows thrown by moving Objects like Players and Vehicles"),
    Track("tb_ShadowFilterQualityBias", "Tab_Light", 24, 2, kShadowHint),
    Box("ckbx_CompositeDynamicLights", "Tab_Light", 64, 169, 3, "CompositeDynamicLights",
        "Lower Quality of dynamic light, will slightly increase Performance but decrease Image Quality"),
    Box("ckbx_DirectionalLightmaps", "Tab_Light", 88, 169, 4, "DirectionalLightmaps",
        "Higher Quality of dynamic Light, Textures will have Bumbs and Stuff, if turned off, Textures appear flatter"),
    // Effects.
    SettingLabel("Lab_ParticleLODBias", "Tab_Effects", 240, 8, "ParticleLODBias (best to whorst)", kParticleHint,
                 "ParticleLODBias (min-max)"),
    Box("ckbx_Bloom", "Tab_Effects", 56, 97, 0, "Bloom", "Disables Bloom, but for best effect, Diable Depth of Field"),
    Box("ckbx_MotionBlur", "Tab_Effects", 8, 113, 1, "Motion Blur",
        "Motion Blur blurs your Screen if you move fast, doesnt effect to general Blur in Game. Note: I have seen no "
        "Motion Blur ingame, jet."),
    Box("ckbx_DepthOfField", "Tab_Effects", 32, 137, 2, "Depth of Field",
        "If Removed, the Image will look way sharper and less blurry and bloomed, it removes the Foggy look"),
    Box("ckbx_QualityBloom", "Tab_Effects", 80, 137, 3, "Quality-Bloom", "Uses a more accurate form of Bloom"),
    Box("ckbx_Distortion", "Tab_Effects", 104, 97, 4, "Disortion",
        "Disable Disortions like the ones around exploding Rockets."),
    Box("ckbx_DropParticleDistortion", "Tab_Effects", 128, 161, 5, "DropParticleDistortion",
        "dont know yet what is does, seems to switch on by themself"),
    Box("ckbx_LensFlares", "Tab_Effects", 152, 97, 6, "Lens Flares",
        "Disables Lensflares, but i noticed as near as no effect."),
    Box("ckbx_FogVolumes", "Tab_Effects", 176, 121, 7, "Volumetric Fog", "It should disable Fog Volumes ingame."),
    Track("tb_ParticleLODBias", "Tab_Effects", 24, 8, kParticleHint),
}};

// Scans the rows in order and returns the first one with that name. The reference stays valid for
// the program's life because kLayout is a namespace-scope constant.
const ComponentLayout& LayoutOf(std::string_view name) {
    for (const auto& row : kLayout)
        if (row.name == name) return row;
    // An unknown name throws instead of yielding a default row, and the message carries the name.
    throw std::out_of_range("no component " + std::string(name));
}

// Falls back to the component's name when no design caption is set. For example, Label1 shows
// "Label1", while Lab_MaxAnisotropy shows "MaxAnisotropy 0 to 16".
std::string_view DesignCaption(const ComponentLayout& row) {
    return row.designCaption.empty() ? row.name : row.designCaption;
}
