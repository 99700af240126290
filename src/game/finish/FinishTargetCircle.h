#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class TargetFinish;

// One ring of a finish target, on a collider tagged "Finish"; the player restarts the
// target's swing through it.
class FinishTargetCircle : public engine::Behaviour<FinishTargetCircle> {
 public:
  std::int32_t index = 0;

  game::TargetFinish* TargetFinish() const { return _targetFinish; }
  void SetTargetFinish(game::TargetFinish* targetFinish) { _targetFinish = targetFinish; }

 private:
  game::TargetFinish* _targetFinish = nullptr;
};

}  // namespace game
