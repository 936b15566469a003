#pragma once

#include <array>
#include <string_view>

// The window's 46 components as the form lays them out: one row each, in layout order (the
// window's own components, the five pages, then each page's components).

enum class ComponentKind { Label, Button, Memo, StatusBar, PageControl, OpenDialog, TabSheet, CheckBox, TrackBar };

inline constexpr int kAutoWidth = -1;  // a label as wide as its caption
inline constexpr int kNoTabStop = -1;

struct ComponentLayout {
    std::string_view name;
    ComponentKind kind;
    std::string_view parent;  // "" the window, "PageControl1" a page, else the page it stands on
    int left, top, width, height;  // pixels at 96 dpi within the parent; none for the dialog and the pages
    int tabOrder;                  // within the parent; kNoTabStop: none
    std::string_view caption;      // as FormCreate sets it; empty: none
    std::string_view hint;         // as FormCreate sets it; empty: none (and no hint shown)
    std::string_view designCaption;   // the layout's provisional caption; empty: the name
    std::string_view accessibleName;  // for components without a caption of their own
};

inline constexpr int kComponentCount = 46;
extern const std::array<ComponentLayout, kComponentCount> kLayout;

// The row of that component; throws std::out_of_range for an unknown name.
const ComponentLayout& LayoutOf(std::string_view name);

// The caption shown before FormCreate replaces it.
std::string_view DesignCaption(const ComponentLayout& row);
