#include "game/ui/screens/LevelTitle.h"

#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"

namespace game {

std::string LevelTitle(const engine::SettingsStore& store) {
  return "LEVEL " + std::to_string(store.GetInt(PrefsKeys::LEVEL) + 1);
}

}  // namespace game
