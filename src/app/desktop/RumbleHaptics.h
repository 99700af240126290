#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/desktop/RumbleSequence.h"
#include "app/sdl/platform/DeviceHaptics.h"
#include "app/sdl/platform/RumblePulse.h"

namespace app {

// The phone's vibrations as rumble on the first attached game controller; without one it does
// nothing. Finds controllers through SDL's game controller subsystem (SdlControllers), which may
// start after it. The loop passes controller events to HandleEvent and calls Update every frame,
// which starts the later pulses of a pattern.
class RumbleHaptics final : public DeviceHaptics {
 public:
  RumbleHaptics();

  void PlayPreset(engine::HapticPreset preset) override;
  void PlayConstant(float amplitude, float frequency, float durationSeconds) override;

  void Update(double realSeconds) override;
  void HandleEvent(const SDL_Event& event) override;
  bool hasController() const { return controller_ != nullptr; }

 private:
  struct CloseController {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
  };

  void OpenFirstController();
  void Rumble(const std::vector<RumblePulse>& pulses);

  std::unique_ptr<SDL_GameController, CloseController> controller_;
  RumbleSequence sequence_;
};

}  // namespace app
