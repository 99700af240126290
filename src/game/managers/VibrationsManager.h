#pragma once

#include "engine/core/Component.h"

namespace engine {
enum class HapticPreset;
}

namespace game {

// Every vibration of the game. The "VIBRATIONS" switch is read at every call, so a change
// takes effect with the next vibration; without a motor nothing plays.
class VibrationsManager : public engine::Behaviour<VibrationsManager> {
 public:
  // A short constant buzz, its amplitude clamped to 0.1 … 2.
  void PlayHitVibration(float amplitude);
  void PlayWallHitVibration();
  void PlayGameOverVibration();
  void PlayEpicNotificationVibration();
  void PlayConfettiVibration();

 private:
  void Awake() override;

  bool VibrationsOn() const;
  void PlayPreset(engine::HapticPreset preset);
};

}  // namespace game
