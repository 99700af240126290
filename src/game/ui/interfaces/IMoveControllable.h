#pragma once

#include "game/player/StopMoveType.h"

namespace game {

// What the steering input drives: forward motion on and off, and the lateral position.
class IMoveControllable {
 public:
  // Switches forward motion on, if input is open.
  virtual void StartMove() = 0;
  // Records the reason and switches forward motion off.
  virtual void StopMove(StopMoveType stopMoveType) = 0;
  // The runner's world x.
  virtual float GetMovePosX() const = 0;
  // Places the runner at a lateral position, if input is open.
  virtual void SetMovePosX(float value) = 0;

 protected:
  IMoveControllable() = default;
  IMoveControllable(const IMoveControllable&) = default;
  IMoveControllable& operator=(const IMoveControllable&) = default;
  // Never deleted through this interface: the scene owns the object that implements it.
  ~IMoveControllable() = default;
};

}  // namespace game
