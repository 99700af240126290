#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {
class SoundsManager;
}

namespace scene {

// Plays one of the sounds manager's sounds each time its object appears: the win screen's jingle,
// the loss screen's sting. The sound waits delaySeconds of game time after the object comes on,
// and is dropped when the object goes off before then; so the screens, which are on while the
// scene is built and hidden before its first frame, play nothing at a load.
class AppearanceSound : public engine::Behaviour<AppearanceSound> {
 public:
  std::function<void(game::SoundsManager&)> sound;
  float delaySeconds = 0;

 private:
  void OnEnable() override;
  engine::Routine PlayAfterDelay();
};

}  // namespace scene
