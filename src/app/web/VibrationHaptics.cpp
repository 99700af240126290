#include "app/web/VibrationHaptics.h"

#include <emscripten.h>

#include <memory>
#include <vector>

#include "app/sdl/platform/RumblePulse.h"
#include "app/sdl/platform/VibrationPattern.h"

namespace {

// The browser refuses a vibration until the player has touched the page, and each refusal costs
// the page's thread a warning on the console (a run steered by its script or the autopilot would
// ask at every hit): nothing is asked before then.
EM_JS(void, Vibrate, (const int* pattern, int length), {
  if (typeof navigator.vibrate !== "function") return;
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
  navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + length)));
});

void Play(const std::vector<app::RumblePulse>& pulses) {
  const std::vector<int> pattern = app::VibrationPattern(pulses);
  if (!pattern.empty()) Vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace

namespace app {

void VibrationHaptics::PlayPreset(engine::HapticPreset preset) { Play(PresetPulses(preset)); }

void VibrationHaptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
  Play({SteadyPulse(amplitude, frequency, durationSeconds)});
}

std::unique_ptr<DeviceHaptics> MakeDeviceHaptics() { return std::make_unique<VibrationHaptics>(); }

}  // namespace app
