#pragma once

namespace engine {

// The phone's ready-made vibration patterns.
enum class HapticPreset { HeavyImpact, SoftImpact, Success, Failure };

// The vibration motor; a platform without one gives the game NoHaptics.
class HapticsPlayer {
 public:
  virtual ~HapticsPlayer() = default;
  virtual void PlayPreset(HapticPreset preset) = 0;
  // A steady vibration; amplitude and frequency run from 0 (weakest, lowest) to 1.
  virtual void PlayConstant(float amplitude, float frequency, float durationSeconds) = 0;
};

}  // namespace engine
