#pragma once

#include "engine/core/Component.h"

namespace game {
class ItemsGenerator;
}

namespace scene {

// Stands the boss's round arena under the boss once the level has been built: the generator
// places the boss at the end of a road whose length depends on the level.
class BossArena : public engine::Behaviour<BossArena> {
 public:
  game::ItemsGenerator* generator = nullptr;

 private:
  // The game manager's creation step builds the level; every first activation comes after it.
  void Start() override;
};

}  // namespace scene
