/*
 * Adds the stored rotation on each physics tick while _isAnim is on; stopping keeps the stored
 * angles.
 */
#include "game/anim/RotationAnim.h"

#include "engine/core/Transform.h"

namespace game {

void RotationAnim::StartAnim(engine::Vector3 rotation) {
  _rotation = rotation;
  _isAnim = true;
}

void RotationAnim::Stop() { _isAnim = false; }

void RotationAnim::FixedUpdate() {
  if (_isAnim) transform().Rotate(_rotation);
}

}  // namespace game
