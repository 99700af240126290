#pragma once

#include <string_view>

namespace game {

// The keys of the settings store: the game's whole saved state. A missing key reads 0;
// a switch is on exactly when its value is 1.
namespace PrefsKeys {
inline constexpr std::string_view LEVEL = "LEVEL";
inline constexpr std::string_view WEAPON_LEVEL = "WEAPON_LEVEL";
inline constexpr std::string_view WEAPON_PROGRESS = "WEAPON_PROGRESS";
inline constexpr std::string_view MUSIC = "MUSIC";
inline constexpr std::string_view SOUNDS = "SOUNDS";
inline constexpr std::string_view VIBRATIONS = "VIBRATIONS";
inline constexpr std::string_view PREFS_INITED = "PREFS_INITED";
inline constexpr std::string_view BOSS_LEVEL = "BOSS_LEVEL";
}  // namespace PrefsKeys

}  // namespace game
