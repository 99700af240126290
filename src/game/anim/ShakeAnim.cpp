/*
 * Draws a new position around a stored rest position each frame. Offsets never build up, because
 * each is added to _originalPosition, but movement by other code is overwritten while the shake
 * runs.
 */
#include "game/anim/ShakeAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void ShakeAnim::StartShake(float shakeIntensity) {
  _originalPosition = transform().position();
  _shakeIntensity = shakeIntensity;
  _shakeAnimType = ShakeAnimType::Shake;
}

void ShakeAnim::StopShake() {
  _shakeAnimType = ShakeAnimType::None;
  transform().SetPosition(_originalPosition);
}

void ShakeAnim::Update() {
  if (_shakeAnimType != ShakeAnimType::Shake) return;
  transform().SetPosition(_originalPosition + random().InsideUnitSphere() * _shakeIntensity);
}

}  // namespace game
