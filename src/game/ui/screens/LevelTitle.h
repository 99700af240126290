#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace game {

// The level number as every screen shows it: the saved level counts from 0, the player from 1.
std::string LevelTitle(const engine::SettingsStore& store);

}  // namespace game
