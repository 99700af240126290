#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Turns its object by fixed Euler angles about its own axes on every physics tick. The step
// is per tick, not per second: the spin speed is the angles divided by the physics step time.
class RotationAnim : public engine::Behaviour<RotationAnim> {
 public:
  bool IsAnim() const { return _isAnim; }
  void SetIsAnim(bool isAnim) { _isAnim = isAnim; }
  engine::Vector3 Rotation() const { return _rotation; }
  void SetRotation(engine::Vector3 rotation) { _rotation = rotation; }

  void StartAnim(engine::Vector3 rotation);
  // The object keeps the rotation it has reached.
  void Stop();

 private:
  void FixedUpdate() override;

  bool _isAnim = false;
  engine::Vector3 _rotation;
};

}  // namespace game
