#include "game/road/EnvironmentController.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"

namespace game {

void EnvironmentController::Start() { ActivateEnvironment(); }

void EnvironmentController::ActivateEnvironment() {
  // With three environments the divisor is 4: level 2 shows the third, level 3 none and level 4
  // the first again.
  const int count = static_cast<int>(_environmentsList.size());
  // One step more than there are environments: every (n + 1)-th level has none.
  const int active = services().store().GetInt(PrefsKeys::LEVEL) % (count + 1);
  for (int i = 0; i < count; ++i) _environmentsList[static_cast<std::size_t>(i)]->SetActive(i == active);
}

}  // namespace game
