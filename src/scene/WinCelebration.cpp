/*
 * Waits for the win screen, then plays the bursts in list order on unscaled time.
 */
#include "scene/WinCelebration.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "scene/EndScreens.h"

namespace scene {

void WinCelebration::Update() {
  if (!started_) {
    started_ = WinScreenShowing();
    if (!started_) return;
  }
  seconds_ += time().unscaledDeltaTime();
  // Bursts fall due at 0, 0.3 and 0.6 s; a long frame fires several.
  while (fired_ < bursts.size() && seconds_ >= kSecondsBetween * static_cast<float>(fired_)) {
    bursts[fired_++]->Play();
  }
}

}  // namespace scene
