#pragma once

#include "engine/math/Vector3.h"

namespace game {

// The camera shake's bookkeeping: the displacement now added to the camera, and the camera
// position without it.
struct CameraShakePos {
  engine::Vector3 RandomOffset;
  engine::Vector3 OriginalPosition;

  CameraShakePos(engine::Vector3 randomOffset, engine::Vector3 originalPosition);
};

}  // namespace game
