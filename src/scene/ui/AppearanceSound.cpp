/*
 * Starts a coroutine at each enable; the global sounds manager is read after the wait and must
 * exist by then.
 */
#include "scene/ui/AppearanceSound.h"

#include "engine/core/Event.h"
#include "game/managers/Global.h"

namespace scene {

void AppearanceSound::OnEnable() { StartCoroutine(PlayAfterDelay()); }

engine::Routine AppearanceSound::PlayAfterDelay() {
  co_await engine::WaitForSeconds{delaySeconds};
  engine::InvokeIfSet(sound, *game::Global::soundsManager);
}

}  // namespace scene
