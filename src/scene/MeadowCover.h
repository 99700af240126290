#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace scene {

// On a scenery's root: once the game shows the scenery, its ground lies over these parts of the
// backdrop's meadow, so they are switched off rather than drawn unseen. The game shows one scenery
// at a level's start and keeps it for the level.
class MeadowCover : public engine::Behaviour<MeadowCover> {
 public:
  std::vector<engine::GameObject*> covered;

 private:
  void OnEnable() override;
};

}  // namespace scene
