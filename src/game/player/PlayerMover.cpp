/*
 * Keeps two things apart: whether the runner moves, and why it was stopped. StopMove sets both;
 * after FingerUp a StartMove resumes the run, while after AwakeAnim or GameEnd it is ignored until
 * the reason changes.
 */
#include "game/player/PlayerMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

bool PlayerMover::IsInputOpen() const {
  return _stopMoveType != game::StopMoveType::AwakeAnim && _stopMoveType != game::StopMoveType::GameEnd;
}

void PlayerMover::StartMove() {
  if (IsInputOpen()) _isMove = true;
}

void PlayerMover::StopMove(game::StopMoveType stopMoveType) {
  _stopMoveType = stopMoveType;
  _isMove = false;
}

float PlayerMover::GetMovePosX() const { return transform().position().x; }

void PlayerMover::SetMovePosX(float value) {
  // While input is closed the position stays untouched.
  if (!IsInputOpen()) return;
  // With a half-width of 2, a value of 3.5 becomes 2 and -5 becomes -2.
  float x = _maxSizeX < value ? _maxSizeX : value;
  if (x < -_maxSizeX) x = -_maxSizeX;
  engine::Vector3 position = transform().position();
  position.x = x;
  transform().SetPosition(position);
}

// The position is written directly: the runner's body is kinematic and only follows it.
void PlayerMover::FixedUpdate() {
  if (!_isMove) return;
  engine::Vector3 position = transform().position();
  position.z += _moveSpeed * time().deltaTime();
  transform().SetPosition(position);
}

}  // namespace game
