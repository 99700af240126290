#pragma once

#include <array>
#include <cstddef>

#include "engine/platform/HapticsPlayer.h"

namespace app {

// Counts the vibrations asked for, by preset and the steady ones, for the report: a run of many
// levels asks for hundreds each level, too many to keep one by one.
class HapticCounter final : public engine::HapticsPlayer {
 public:
  void PlayPreset(engine::HapticPreset preset) override { ++presets_[static_cast<std::size_t>(preset)]; }
  void PlayConstant(float, float, float) override { ++constant_; }

  int presets(engine::HapticPreset preset) const { return presets_[static_cast<std::size_t>(preset)]; }
  int constant() const { return constant_; }

 private:
  std::array<int, 4> presets_{};
  int constant_ = 0;
};

}  // namespace app
