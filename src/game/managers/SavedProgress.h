#pragma once

#include "engine/platform/SettingsStore.h"

namespace game {

// Reads and writes of the saved state with the game's own rules on top of the store.
class SavedProgress {
 public:
  explicit SavedProgress(engine::SettingsStore& store) : store_(&store) {}

  int Level() const;
  int WeaponLevel() const;
  int WeaponProgress() const;
  int BossLevel() const;
  bool MusicOn() const;
  bool SoundsOn() const;
  bool VibrationsOn() const;

  // The first-start values, written once per installation (while "PREFS_INITED" is not 1).
  // "BOSS_LEVEL" is left unwritten.
  void InitFirstStart();
  // Back to the first level and weapon; the boss count and the switches stay.
  void ResetProgress();
  // 0 when the value was 1, else 1: a switch that held anything else counts as off.
  void ToggleSwitch(std::string_view key);

  engine::SettingsStore& store() const { return *store_; }

 private:
  engine::SettingsStore* store_;
};

}  // namespace game
