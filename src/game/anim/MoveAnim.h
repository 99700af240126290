#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// Slides its object back and forth between two local positions at a constant speed in game
// time, from the moment StartAnim is called; the finish target runs it across the road.
class MoveAnim : public engine::Behaviour<MoveAnim> {
 public:
  engine::Vector3 startPos;
  engine::Vector3 endPos;
  float speed = 0.25f;
  float startTime = 0;
  float journeyLength = 0;

  // Measures the path and restarts the run from startPos.
  void StartAnim();
  // Leaves the object where it is.
  void StopAnim();

  // The point of a back-and-forth run `elapsed` seconds after it left `from`: it reaches `to`
  // after journeyLength / speed seconds and is back after twice that. A path of zero length
  // holds at `from`.
  static engine::Vector3 PathPoint(engine::Vector3 from, engine::Vector3 to, float elapsed, float speed,
                                   float journeyLength);

 private:
  void Update() override;

  bool _isAnim = true;
};

}  // namespace game
