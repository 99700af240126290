/*
 * Shakes the camera by swapping one random offset for the next each frame. _cameraShakePos
 * remembers the offset now in the position, so Update and StopShake can subtract it; StartShake
 * fills it with a zero offset, which Update relies on.
 */
#include "game/anim/CameraShakeAnim.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

void CameraShakeAnim::StartShake(float shakeIntensity) {
  _cameraShakePos = CameraShakePos(engine::Vector3::zero(), transform().position());
  _shakeIntensity = shakeIntensity;
  _shakeAnimType = ShakeAnimType::Shake;
}

void CameraShakeAnim::StopShake() {
  _shakeAnimType = ShakeAnimType::None;
  if (!_cameraShakePos) return;
  const engine::Vector3 rest = transform().position() - _cameraShakePos->RandomOffset;
  _cameraShakePos = CameraShakePos(engine::Vector3::zero(), rest);
  transform().SetPosition(rest);
}

void CameraShakeAnim::Update() {
  if (_shakeAnimType != ShakeAnimType::Shake) return;
  // With the camera at x 5.3 and a stored offset of 0.3, rest is 5.0.
  const engine::Vector3 rest = transform().position() - _cameraShakePos->RandomOffset;
  const engine::Vector3 offset = random().InsideUnitSphere() * _shakeIntensity;
  _cameraShakePos = CameraShakePos(offset, rest);
  transform().SetPosition(rest + offset);
}

}  // namespace game
