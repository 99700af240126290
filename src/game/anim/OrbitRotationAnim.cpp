/*
 * Orbits the camera around a pivot that keeps up with the target's z, while the point looked at
 * stays fixed. StartAnim must supply the target before the flag is turned on, since Update uses it
 * unchecked.
 */
#include "game/anim/OrbitRotationAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/managers/CurveAnimManager.h"
#include "game/managers/Global.h"

namespace game {

void OrbitRotationAnim::StartAnim(engine::GameObject& target, engine::Vector3 offset,
                                  engine::Vector3 lookAt) {
  _target = &target;
  _offset = offset;
  _lookAt = lookAt;
  _isAnim = true;
}

void OrbitRotationAnim::Stop() { _isAnim = false; }

void OrbitRotationAnim::Update() {
  if (!_isAnim) return;
  const engine::Vector3 followed = _target->transform().position();
  const float speedFactor = Global::curveAnimManager->curveSlowStart.Evaluate(curveEvaluateT);
  const float deltaTime = time().deltaTime();
  curveEvaluateT += deltaTime;

  const engine::Vector3 pivot{_offset.x, _offset.y, followed.z + _offset.z};
  // With a speed factor of 0.5 and a frame of 0.02 s, the turn is 0.5 * 50 * 0.02 = 0.5 degrees.
  transform().RotateAround(pivot, engine::Vector3::up(), speedFactor * _rotationSpeed * deltaTime);
  transform().LookAt(_lookAt, engine::Vector3::up());
  const engine::Vector3 angles = transform().eulerAngles();
  // Must follow LookAt, which sets its own pitch.
  transform().SetEulerAngles({kPitch, angles.y, angles.z});
}

}  // namespace game
