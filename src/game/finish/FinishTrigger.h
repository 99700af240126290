#pragma once

#include "engine/core/Component.h"

namespace game {

class Finish;

// The finish's trigger collider (tagged "Finish" in the scene data) knows its finish.
class FinishTrigger : public engine::Behaviour<FinishTrigger> {
 public:
  void Init(game::Finish& finish) { _finish = &finish; }
  game::Finish* Finish() const { return _finish; }

 private:
  game::Finish* _finish = nullptr;
};

}  // namespace game
