#pragma once

#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "save_scene.h"

// What the fault cases of Save and of the script commands share: the words of their table and the scenes
// they make.

inline const std::string kStreamWriteError = "Stream write error";
// The middle of the edited file as it was on disk.
inline const std::size_t kMiddle = kIniSize / 2;

// A size as the table words it.
inline std::string At(std::size_t bytes) { return std::to_string(bytes) + " B"; }

// A second name for the edited file, outside the folders that are checked for leftovers.
inline void HardLink(SaveScene& scene) {
    scene.secondName = scene.root.Path() + "second name.ini";
    ASSERT_EQ(link(scene.iniPath.c_str(), scene.secondName.c_str()), 0);
}
