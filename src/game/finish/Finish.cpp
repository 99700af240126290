/*
 * Gives the trigger a pointer back to its finish on waking.
 */
#include "game/finish/Finish.h"

#include "game/finish/FinishTrigger.h"

namespace game {

void Finish::Awake() { _finishTrigger->Init(*this); }

}  // namespace game
