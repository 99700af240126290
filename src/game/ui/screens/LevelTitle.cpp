#include "game/ui/screens/LevelTitle.h"

#include <cstdint>

#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"

namespace game {

// In 64 bits, so the last saved level still shows its number.
std::string LevelTitle(const engine::SettingsStore& store) {
  return "LEVEL " + std::to_string(static_cast<std::int64_t>(store.GetInt(PrefsKeys::LEVEL)) + 1);
}

}  // namespace game
