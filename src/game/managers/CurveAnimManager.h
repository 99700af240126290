#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"

namespace game {

// Holds the easing curves the camera shares: curveSlowStartAndEnd blends a change of target
// over its progress 0..1, curveSlowStart scales the orbit speed by the seconds since the orbit began.
class CurveAnimManager : public engine::Behaviour<CurveAnimManager> {
 public:
  engine::AnimationCurve curveSlowStartAndEnd;
  engine::AnimationCurve curveSlowStart;

 private:
  // Registered at creation, before any camera tick can ask for a curve.
  void Awake() override;
};

}  // namespace game
