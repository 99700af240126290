#pragma once

#include <vector>

#include "engine/platform/HapticsPlayer.h"

namespace app {

// One burst of a controller's two rumble motors (the heavy low-frequency one and the light
// high-frequency one), strengths from 0 to 1, starting `start` seconds into its pattern.
struct RumblePulse {
  double start = 0;
  double duration = 0;
  float lowMotor = 0;
  float highMotor = 0;
  bool operator==(const RumblePulse&) const = default;
};

// The pulses that stand in for a phone's ready-made vibration, in order of start.
std::vector<RumblePulse> PresetPulses(engine::HapticPreset preset);

// A steady vibration: amplitude sets the strength, frequency slides it from the low motor (0)
// through both at full strength (0.5) to the high motor (1).
RumblePulse SteadyPulse(float amplitude, float frequency, float durationSeconds);

}  // namespace app
