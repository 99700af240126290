#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace scene {

// On the runner: when the win screen comes up, confetti cannons beside the runner go off one after
// another, so a win against the score wall, which sounds and shakes like a loss, looks like a win.
// They make no sound and no haptic of their own.
class WinCelebration : public engine::Behaviour<WinCelebration> {
 public:
  std::vector<engine::ParticleSystem*> bursts;

  static constexpr float kSecondsBetween = 0.3f;

 private:
  void Update() override;

  bool started_ = false;
  float seconds_ = 0;
  std::size_t fired_ = 0;
};

}  // namespace scene
