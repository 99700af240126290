#pragma once

#include <filesystem>
#include <functional>

namespace app {

// Reads an environment variable: its value, or null when it is not set (std::getenv fits).
using EnvironmentLookup = std::function<const char*(const char*)>;

// The folder the game saves screenshots in: "slice-runner" inside the user's pictures folder,
// which is $XDG_PICTURES_DIR when set to an absolute path, else the one named in user-dirs.dirs
// (in an absolute $XDG_CONFIG_HOME, or ~/.config), else ~/Pictures.
std::filesystem::path PicturesFolder(const EnvironmentLookup& environment);

}  // namespace app
