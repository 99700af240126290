#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Slides its object back and forth between two local positions for as long as it lives,
// from the moment it is created; both positions come from the scene data.
class PingPongAnim : public engine::Behaviour<PingPongAnim> {
 public:
  engine::Vector3 startPos;
  engine::Vector3 endPos;
  float speed = 0.25f;
  float startTime = 0;
  float journeyLength = 0;

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace game
