/*
 * Moves an object to and fro by computing its position from the time elapsed since StartAnim, so
 * frame steps add up no error. Until StartAnim has measured the path, journeyLength is 0 and the
 * object rests at startPos.
 */
#include "game/anim/MoveAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

void MoveAnim::StartAnim() {
  startTime = time().time();
  journeyLength = engine::Vector3::Distance(startPos, endPos);
  _isAnim = true;
}

void MoveAnim::StopAnim() { _isAnim = false; }

engine::Vector3 MoveAnim::PathPoint(engine::Vector3 from, engine::Vector3 to, float elapsed, float speed,
                                    float journeyLength) {
  if (journeyLength <= 0) return from;
  // For a path of length 2 at speed 0.25, 12 s make 1.5 journeys: halfway back.
  const float journeys = elapsed * speed / journeyLength;
  // A triangle wave: 0 at an even number of journeys, 1 at an odd one.
  const float fraction = engine::Mathf::Clamp01(engine::Mathf::PingPong(journeys, 1));
  return from + (to - from) * fraction;
}

void MoveAnim::Update() {
  if (!_isAnim) return;
  transform().SetLocalPosition(PathPoint(startPos, endPos, time().time() - startTime, speed, journeyLength));
}

}  // namespace game
