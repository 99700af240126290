#pragma once

#include <variant>
#include <vector>

#include "engine/platform/HapticsPlayer.h"

namespace engine {

struct ConstantHaptic {
  float amplitude = 0;
  float frequency = 0;
  float durationSeconds = 0;
  bool operator==(const ConstantHaptic&) const = default;
};

using HapticCall = std::variant<HapticPreset, ConstantHaptic>;

// Keeps every vibration asked for, in order, where there is no motor: headless runs and tests.
class RecordingHaptics final : public HapticsPlayer {
 public:
  void PlayPreset(HapticPreset preset) override;
  void PlayConstant(float amplitude, float frequency, float durationSeconds) override;

  const std::vector<HapticCall>& calls() const { return calls_; }

 private:
  std::vector<HapticCall> calls_;
};

}  // namespace engine
