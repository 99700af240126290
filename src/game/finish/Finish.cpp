/*
 * Links a finish and its trigger both ways, keeping a copy's link inside the copy.
 */
#include "game/finish/Finish.h"

#include "engine/core/CloneMap.h"
#include "game/finish/FinishTrigger.h"

namespace game {

void Finish::Awake() { _finishTrigger->Init(*this); }

void Finish::OnCloned(const engine::CloneMap& map) { _finishTrigger = map.Map(_finishTrigger); }

}  // namespace game
