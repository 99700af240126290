/*
 * Expresses vibrations as timed strengths for two motors, from a fixed table or from an amplitude
 * and a frequency.
 */
#include "app/sdl/platform/RumblePulse.h"

#include <algorithm>

namespace app {

std::vector<RumblePulse> PresetPulses(engine::HapticPreset preset) {
  switch (preset) {
    case engine::HapticPreset::HeavyImpact:
      return {{0.0, 0.12, 1.0f, 0.6f}};
    case engine::HapticPreset::SoftImpact:
      return {{0.0, 0.06, 0.1f, 0.35f}};
    case engine::HapticPreset::Success:
      // The first pulse ends at 0.08, leaving a pause of 0.08 seconds before the second.
      return {{0.0, 0.08, 0.3f, 0.7f}, {0.16, 0.08, 0.3f, 0.7f}};
    case engine::HapticPreset::Failure:
      return {{0.0, 0.5, 0.7f, 0.05f}};
  }
  return {};
}

RumblePulse SteadyPulse(float amplitude, float frequency, float durationSeconds) {
  const float strength = std::clamp(amplitude, 0.0f, 1.0f);
  const float pitch = std::clamp(frequency, 0.0f, 1.0f);
  // Amplitude 0.8 at frequency 0.25 gives 0.8 low and 0.4 high; a negative duration becomes 0.
  return {0.0, std::max(0.0, static_cast<double>(durationSeconds)),
          strength * std::min(1.0f, 2 * (1 - pitch)), strength * std::min(1.0f, 2 * pitch)};
}

}  // namespace app
