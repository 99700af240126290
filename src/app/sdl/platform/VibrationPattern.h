#pragma once

#include <vector>

#include "app/sdl/platform/RumblePulse.h"

namespace app {

// A phone's vibration as navigator.vibrate takes it: milliseconds on, off, on, ... from the
// start. Pulses that overlap or touch merge into one stretch of vibration; a pulse too weak to
// feel (both motors at 0) is a pause.
std::vector<int> VibrationPattern(const std::vector<RumblePulse>& pulses);

}  // namespace app
