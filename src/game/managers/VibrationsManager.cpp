/*
 * Sends haptic effects to the platform player, each gated by the saved vibration switch, and
 * publishes itself in Global on Awake. Fixed events map to a preset through PlayPreset, while hits
 * send a constant buzz of variable strength.
 */
#include "game/managers/VibrationsManager.h"

#include "engine/core/Services.h"
#include "engine/math/Mathf.h"
#include "engine/platform/HapticsPlayer.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"

namespace game {

void VibrationsManager::Awake() { Global::vibrationsManager = this; }

bool VibrationsManager::VibrationsOn() const {
  return services().store().GetInt(PrefsKeys::VIBRATIONS) == 1;
}

void VibrationsManager::PlayPreset(engine::HapticPreset preset) {
  if (VibrationsOn()) services().haptics().PlayPreset(preset);
}

void VibrationsManager::PlayHitVibration(float amplitude) {
  if (!VibrationsOn()) return;
  // The limits reach higher than those of the hit sound: 0.03 becomes 0.1, and 2 passes unchanged.
  services().haptics().PlayConstant(engine::Mathf::Clamp(amplitude, 0.1f, 2.0f), 0, 0.01f);
}

void VibrationsManager::PlayWallHitVibration() { PlayPreset(engine::HapticPreset::HeavyImpact); }
void VibrationsManager::PlayGameOverVibration() { PlayPreset(engine::HapticPreset::Failure); }
void VibrationsManager::PlayEpicNotificationVibration() { PlayPreset(engine::HapticPreset::Success); }
void VibrationsManager::PlayConfettiVibration() { PlayPreset(engine::HapticPreset::SoftImpact); }

}  // namespace game
