/*
 * Publishes this component through Global, where other code finds its curves.
 */
#include "game/managers/CurveAnimManager.h"

#include "game/managers/Global.h"

namespace game {

void CurveAnimManager::Awake() { Global::curveAnimManager = this; }

}  // namespace game
