/*
 * Appends presets and constant vibrations to one shared list, so their relative order is kept.
 */
#include "engine/platform/RecordingHaptics.h"

namespace engine {

void RecordingHaptics::PlayPreset(HapticPreset preset) { calls_.emplace_back(preset); }

void RecordingHaptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
  calls_.emplace_back(ConstantHaptic{amplitude, frequency, durationSeconds});
}

}  // namespace engine
