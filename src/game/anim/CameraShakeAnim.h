#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/anim/CameraShakePos.h"
#include "game/anim/ShakeAnimType.h"

namespace game {

// Jitters the camera by a fresh random displacement every frame while a shake is on. Each step
// first takes back last frame's displacement, so whatever else moved the camera meanwhile stays.
class CameraShakeAnim : public engine::Behaviour<CameraShakeAnim> {
 public:
  // A displacement left by a shake still running stays in the camera's position.
  void StartShake(float shakeIntensity);
  // Takes the current displacement back out; does nothing to the camera before any shake.
  void StopShake();

 private:
  void Update() override;

  float _shakeIntensity = 0.1f;
  ShakeAnimType _shakeAnimType = ShakeAnimType::None;
  std::optional<CameraShakePos> _cameraShakePos;
};

}  // namespace game
