#pragma once

#include "app/sdl/platform/DeviceHaptics.h"

namespace app {

// The phone's vibrations through navigator.vibrate, where the browser has it (phones), once the
// player has touched the page; nothing elsewhere. A pattern is handed over whole, so the loop's per-frame
// calls have nothing to do; they are there to stand in for the window's controller rumble.
class VibrationHaptics final : public DeviceHaptics {
 public:
  void PlayPreset(engine::HapticPreset preset) override;
  void PlayConstant(float amplitude, float frequency, float durationSeconds) override;

  void Update(double) override {}
  void HandleEvent(const SDL_Event&) override {}
};

}  // namespace app
