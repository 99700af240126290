#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/anim/ShakeAnimType.h"

namespace game {

// Jitters its object around the world position it had when the shake started: each frame
// it sits at a new random point within the intensity of that rest position.
class ShakeAnim : public engine::Behaviour<ShakeAnim> {
 public:
  // Takes the current position, displaced or not, as the rest position.
  void StartShake(float shakeIntensity);
  // Puts the object back on its rest position at once.
  void StopShake();

 private:
  void Update() override;

  float _shakeIntensity = 0.1f;
  engine::Vector3 _originalPosition;
  ShakeAnimType _shakeAnimType = ShakeAnimType::None;
};

}  // namespace game
