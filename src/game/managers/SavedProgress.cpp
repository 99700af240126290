#include "game/managers/SavedProgress.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/managers/PrefsKeys.h"

namespace game {

int SavedProgress::Level() const { return store_->GetInt(PrefsKeys::LEVEL); }
int SavedProgress::WeaponLevel() const { return store_->GetInt(PrefsKeys::WEAPON_LEVEL, 0); }
int SavedProgress::WeaponProgress() const { return store_->GetInt(PrefsKeys::WEAPON_PROGRESS, 0); }
int SavedProgress::BossLevel() const { return store_->GetInt(PrefsKeys::BOSS_LEVEL); }
// Compares with 1 instead of testing for non-zero, so a missing key or a stray value such as 2
// reads as off.
bool SavedProgress::MusicOn() const { return store_->GetInt(PrefsKeys::MUSIC) == 1; }
bool SavedProgress::SoundsOn() const { return store_->GetInt(PrefsKeys::SOUNDS) == 1; }
bool SavedProgress::VibrationsOn() const { return store_->GetInt(PrefsKeys::VIBRATIONS) == 1; }

void SavedProgress::InitFirstStart() {
  // Later starts leave here, which keeps the player's progress and switches from being
  // overwritten.
  if (store_->GetInt(PrefsKeys::PREFS_INITED) == 1) return;
  // One commit: a kill between separate writes would leave "PREFS_INITED" without the switches,
  // which later starts would then read as off for good.
  static constexpr std::array<std::pair<std::string_view, int>, 7> kFirstStartValues{{
      {PrefsKeys::PREFS_INITED, 1},
      {PrefsKeys::LEVEL, 0},
      {PrefsKeys::WEAPON_LEVEL, 0},
      {PrefsKeys::WEAPON_PROGRESS, 0},
      {PrefsKeys::MUSIC, 1},
      {PrefsKeys::SOUNDS, 1},
      {PrefsKeys::VIBRATIONS, 1},
  }};
  store_->SetInts(kFirstStartValues);
}

void SavedProgress::ResetProgress() {
  // One commit: a kill between separate writes would leave the first level with a later knife.
  static constexpr std::array<std::pair<std::string_view, int>, 3> kResetValues{{
      {PrefsKeys::LEVEL, 0},
      {PrefsKeys::WEAPON_LEVEL, 0},
      {PrefsKeys::WEAPON_PROGRESS, 0},
  }};
  store_->SetInts(kResetValues);
}

void SavedProgress::ToggleSwitch(std::string_view key) {
  store_->SetInt(key, store_->GetInt(key) == 1 ? 0 : 1);
}

}  // namespace game
