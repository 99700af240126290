#pragma once

#include "engine/core/Component.h"

namespace game {

// Lays the road as a row of 6-unit elements from a fixed start up to just before the boss.
class Road : public engine::Behaviour<Road> {
 public:
  // Elements stand at z = 26, 32, ... while their index is below bossPosZ / 6 - 5.
  void Generate(float bossPosZ);
  void GenereteItem(int index);
  void GenereteItemByTime(int index);

 private:
  static constexpr float kElementLength = 6;

  float startPosZ = 26;
};

}  // namespace game
