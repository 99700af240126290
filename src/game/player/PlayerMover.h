#pragma once

#include "engine/core/Component.h"
#include "game/player/StopMoveType.h"
#include "game/ui/interfaces/IMoveControllable.h"

namespace game {

// Pushes the runner forward along +z on physics ticks while moving is on, and places it
// sideways inside a fixed band. The stop reason gates input: while it is AwakeAnim or GameEnd
// touches can neither start nor steer the runner.
class PlayerMover : public engine::Behaviour<PlayerMover>, public IMoveControllable {
 public:
  void StartMove() override;
  void StopMove(game::StopMoveType stopMoveType) override;
  float GetMovePosX() const override;
  void SetMovePosX(float value) override;

  // World units per second of game time.
  float MoveSpeed() const { return _moveSpeed; }
  void SetMoveSpeed(float moveSpeed) { _moveSpeed = moveSpeed; }
  game::StopMoveType StopMoveType() const { return _stopMoveType; }
  void SetStopMoveType(game::StopMoveType stopMoveType) { _stopMoveType = stopMoveType; }
  // Half-width of the lateral band.
  void SetMaxSizeX(float maxSizeX) { _maxSizeX = maxSizeX; }

 private:
  void FixedUpdate() override;

  bool IsInputOpen() const;

  float _moveSpeed = 4.0f;
  game::StopMoveType _stopMoveType = game::StopMoveType::AwakeAnim;
  float _maxSizeX = 2.0f;
  bool _isMove = false;
};

}  // namespace game
