#pragma once

#include "engine/core/Component.h"
#include "game/anim/ShortScaleAnimType.h"

namespace game {

// A one-shot pop: on request its object grows quickly to maxScale, then settles back to
// minScale more slowly. The scale is uniform and not clamped at either end.
class ShortScaleAnim : public engine::Behaviour<ShortScaleAnim> {
 public:
  float currentScale = 1;
  float maxScale = 1.1f;
  float minScale = 1;
  float addSpeed = 6;
  float removeSpeed = 2;
  ShortScaleAnimType shortScaleAnimType = ShortScaleAnimType::None;

  // Starts a pop, or turns a settling one back to growing from where it is.
  void Anim();

 private:
  void Update() override;
};

}  // namespace game
