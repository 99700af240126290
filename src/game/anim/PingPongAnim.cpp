/*
 * Measures the path once in Awake, then has MoveAnim::PathPoint work out the position from the
 * elapsed time on each Update.
 */
#include "game/anim/PingPongAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/anim/MoveAnim.h"

namespace game {

void PingPongAnim::Awake() {
  startTime = time().time();
  journeyLength = engine::Vector3::Distance(startPos, endPos);
}

void PingPongAnim::Update() {
  transform().SetLocalPosition(
      MoveAnim::PathPoint(startPos, endPos, time().time() - startTime, speed, journeyLength));
}

}  // namespace game
