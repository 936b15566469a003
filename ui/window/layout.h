#pragma once

#include <array>
#include <string_view>

// The window's own components and its five pages as the form lays them out, in layout order. The 28
// setting controls and the labels of the levels stand in the window's table of settings (setting_rows.h).

inline constexpr int kAutoWidth = -1;  // a label as wide as its caption
inline constexpr int kNoTabStop = -1;

struct ComponentLayout {
    std::string_view name;
    int left, top, width, height;     // pixels at 96 dpi within the window; none for the dialog and the pages
    int tabOrder;                     // within the window; kNoTabStop: none
    std::string_view caption;         // as FormCreate sets it; empty: none
    std::string_view accessibleName;  // for components without a caption of their own
};

inline constexpr std::array<ComponentLayout, 8> kWindowComponents = {{
    {"Label1", 8, 0, kAutoWidth, 13, kNoTabStop, {}, {}},
    {"btnLoad", 8, 456, 75, 25, 0, "Load", {}},
    {"Memo1", 456, 16, 337, 377, 1, {}, "Settings file"},
    {"Memo2", 456, 400, 337, 89, 2, {}, "Messages"},
    {"btnSave", 120, 456, 75, 25, 3, "Save", {}},
    {"StatusBar1", 0, 496, 798, 19, kNoTabStop, {}, "File"},
    {"PageControl1", 8, 16, 441, 425, 5, {}, "Settings pages"},
    {"OpenDialog1", 0, 0, 0, 0, kNoTabStop, {}, {}},
}};

// The pages of PageControl1, in page order.
inline constexpr std::array<ComponentLayout, 5> kPages = {{
    {"Tab_Texture", 0, 0, 0, 0, kNoTabStop, "Texture", {}},
    {"Tab_Geometric", 0, 0, 0, 0, kNoTabStop, "Geometric", {}},
    {"Tab_Misc", 0, 0, 0, 0, kNoTabStop, "Misc.", {}},
    {"Tab_Light", 0, 0, 0, 0, kNoTabStop, "Light", {}},
    {"Tab_Effects", 0, 0, 0, 0, kNoTabStop, "Effects", {}},
}};

// The row of that component or page; throws std::out_of_range for an unknown name.
const ComponentLayout& LayoutOf(std::string_view name);
