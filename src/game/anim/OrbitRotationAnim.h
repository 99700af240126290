#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

// Circles the camera around a point near the runner once a level has ended: slowly at first,
// up to full speed along the curve registry's curveSlowStart, always looking at a fixed point
// from a pitch of 25 degrees.
class OrbitRotationAnim : public engine::Behaviour<OrbitRotationAnim> {
 public:
  bool IsAnim() const { return _isAnim; }
  void SetIsAnim(bool isAnim) { _isAnim = isAnim; }

  // offset: the pivot, x and y absolute, z relative to the target's z. The speed curve is not
  // rewound, so a second start goes on at the speed reached before.
  void StartAnim(engine::GameObject& target, engine::Vector3 offset, engine::Vector3 lookAt);
  void Stop();

 private:
  static constexpr float kPitch = 25;

  void Update() override;

  engine::GameObject* _target = nullptr;
  engine::Vector3 _offset;
  engine::Vector3 _lookAt;
  float _rotationSpeed = 50;
  bool _isAnim = false;
  // Seconds of orbit so far, the input of the speed curve.
  float curveEvaluateT = 0;
};

}  // namespace game
