#pragma once

#include "engine/platform/HapticsPlayer.h"

namespace engine {

// The vibration motor of a platform without one: nothing is felt.
class NoHaptics final : public HapticsPlayer {
 public:
  void PlayPreset(HapticPreset) override {}
  void PlayConstant(float, float, float) override {}
};

}  // namespace engine
