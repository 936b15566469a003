/*
 * Converts between a setting's stored value and its track bar position, which match except on the
 * anisotropy scale, where a position indexes the level table, and builds the message for an
 * unreadable setting.
 */
#include "settings/settings_table.h"

namespace {

constexpr int kAnisotropyLevels[] = {0, 1, 2, 4, 8, 16};

}  // namespace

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
    // Picks the last table level not above the given one: level 6 gives position 3 and level 8
    // gives 4, and a level below 0 stays at position 0.
    int position = 0;
    for (int i = 0; i < static_cast<int>(std::size(kAnisotropyLevels)); ++i)
        if (kAnisotropyLevels[i] <= level) position = i;
    return position;
}
