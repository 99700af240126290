#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {
class ItemsGenerator;
}

namespace scene {

class EndFraming;

// Stands the boss's round arena under the boss once the level has been built: the generator
// places the boss at the end of a road whose length depends on the level. The ground under the
// road then starts beyond the arena, as the road and the arena hide it up to there.
class BossArena : public engine::Behaviour<BossArena> {
 public:
  game::ItemsGenerator* generator = nullptr;
  // Tiles from AddGroundUnderRoad.
  std::vector<engine::GameObject*> groundUnderRoad;
  EndFraming* framing = nullptr;

 private:
  // The game manager's creation step builds the level; every first activation comes after it.
  void Start() override;
};

}  // namespace scene
