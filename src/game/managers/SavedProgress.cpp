#include "game/managers/SavedProgress.h"

#include "game/managers/PrefsKeys.h"

namespace game {

int SavedProgress::Level() const { return store_->GetInt(PrefsKeys::LEVEL); }
int SavedProgress::WeaponLevel() const { return store_->GetInt(PrefsKeys::WEAPON_LEVEL, 0); }
int SavedProgress::WeaponProgress() const { return store_->GetInt(PrefsKeys::WEAPON_PROGRESS, 0); }
int SavedProgress::BossLevel() const { return store_->GetInt(PrefsKeys::BOSS_LEVEL); }
bool SavedProgress::MusicOn() const { return store_->GetInt(PrefsKeys::MUSIC) == 1; }
bool SavedProgress::SoundsOn() const { return store_->GetInt(PrefsKeys::SOUNDS) == 1; }
bool SavedProgress::VibrationsOn() const { return store_->GetInt(PrefsKeys::VIBRATIONS) == 1; }

void SavedProgress::InitFirstStart() {
  if (store_->GetInt(PrefsKeys::PREFS_INITED) == 1) return;
  store_->SetInt(PrefsKeys::PREFS_INITED, 1);
  store_->SetInt(PrefsKeys::LEVEL, 0);
  store_->SetInt(PrefsKeys::WEAPON_LEVEL, 0);
  store_->SetInt(PrefsKeys::WEAPON_PROGRESS, 0);
  store_->SetInt(PrefsKeys::MUSIC, 1);
  store_->SetInt(PrefsKeys::SOUNDS, 1);
  store_->SetInt(PrefsKeys::VIBRATIONS, 1);
}

void SavedProgress::ResetProgress() {
  store_->SetInt(PrefsKeys::LEVEL, 0);
  store_->SetInt(PrefsKeys::WEAPON_LEVEL, 0);
  store_->SetInt(PrefsKeys::WEAPON_PROGRESS, 0);
}

void SavedProgress::ToggleSwitch(std::string_view key) {
  store_->SetInt(key, store_->GetInt(key) == 1 ? 0 : 1);
}

}  // namespace game
