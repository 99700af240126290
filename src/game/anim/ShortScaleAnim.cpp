/*
 * Runs a pop through the phases Add, Remove and None, changing phase after the scale has been
 * applied. At 0.01 s a frame, the defaults go 1, 1.06, 1.12, then shrink by 0.02 a frame.
 */
#include "game/anim/ShortScaleAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ShortScaleAnim::Anim() { shortScaleAnimType = ShortScaleAnimType::Add; }

void ShortScaleAnim::Update() {
  if (shortScaleAnimType == ShortScaleAnimType::None) return;
  const float step = time().deltaTime();
  if (shortScaleAnimType == ShortScaleAnimType::Remove) {
    currentScale -= step * removeSpeed;
  } else {
    currentScale += step * addSpeed;
  }
  transform().SetLocalScale({currentScale, currentScale, currentScale});
  if (currentScale >= maxScale) {
    shortScaleAnimType = ShortScaleAnimType::Remove;
  } else if (currentScale <= minScale) {
    shortScaleAnimType = ShortScaleAnimType::None;
  }
}

}  // namespace game
