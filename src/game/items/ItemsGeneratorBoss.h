#pragma once

namespace game {

class Boss;

// The generator's report of the placed boss to the game manager.
class ItemsGeneratorBoss {
 public:
  // None when the boss row's template holds no Boss.
  game::Boss* Boss;
  // The z at which the boss stands; the road is laid up to it.
  float PosZ;

  ItemsGeneratorBoss(game::Boss* boss, float posZ);
};

}  // namespace game
