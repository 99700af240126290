#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace scene {

// Lights the finish line up when the runner crosses it: its strip flashes gold and settles to a
// glow, so that the crossing reads even at fire-mode speed. It sits on the finish's trigger.
class FinishLineMark : public engine::Behaviour<FinishLineMark> {
 public:
  engine::Ref<engine::MeshRenderer> strip{this};

  bool IsCrossed() const { return _crossedAt >= 0; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void Update() override;

  // Game time of the crossing; negative before it.
  float _crossedAt = -1;
  bool _isSettled = false;
};

}  // namespace scene
