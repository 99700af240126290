/*
 * Publishes this component through Global, where level-building code finds the templates.
 */
#include "game/managers/PrefabsManager.h"

#include "game/managers/Global.h"

namespace game {

void PrefabsManager::Awake() { Global::prefabsManager = this; }

}  // namespace game
