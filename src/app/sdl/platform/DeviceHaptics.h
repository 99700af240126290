#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/HapticsPlayer.h"

namespace app {

// The device that plays the phone's vibrations on this platform (a controller's rumble, a
// phone's vibrator). It takes the loop's events and frame times, for patterns it plays itself.
class DeviceHaptics : public engine::HapticsPlayer {
 public:
  // Called every frame with the wall clock's seconds since the launch.
  virtual void Update(double realSeconds) = 0;
  virtual void HandleEvent(const SDL_Event& event) = 0;
};

// This platform's device; each platform's folder defines it.
std::unique_ptr<DeviceHaptics> MakeDeviceHaptics();

}  // namespace app
