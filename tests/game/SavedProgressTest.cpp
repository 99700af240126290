#include <gtest/gtest.h>

#include "engine/platform/MemorySettingsStore.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SavedProgress.h"

using engine::MemorySettingsStore;
using game::SavedProgress;
namespace Keys = game::PrefsKeys;

namespace {
using Entries = std::vector<std::pair<std::string, int>>;
}

TEST(SavedProgressTest, FreshInstallReadsZerosAndFirstStartWritesExactlySevenKeys) {
  MemorySettingsStore store;
  SavedProgress progress(store);
  EXPECT_EQ(progress.Level(), 0);
  EXPECT_EQ(progress.WeaponProgress(), 0);
  EXPECT_FALSE(progress.SoundsOn());
  progress.InitFirstStart();
  EXPECT_EQ(store.Entries(), (Entries{{"LEVEL", 0},
                                      {"MUSIC", 1},
                                      {"PREFS_INITED", 1},
                                      {"SOUNDS", 1},
                                      {"VIBRATIONS", 1},
                                      {"WEAPON_LEVEL", 0},
                                      {"WEAPON_PROGRESS", 0}}));
}

TEST(SavedProgressTest, LaterStartsWriteNothing) {
  MemorySettingsStore store;
  store.SetInt(Keys::PREFS_INITED, 1);
  store.SetInt(Keys::LEVEL, 7);
  store.SetInt(Keys::MUSIC, 0);
  SavedProgress(store).InitFirstStart();
  EXPECT_EQ(store.Entries(), (Entries{{"LEVEL", 7}, {"MUSIC", 0}, {"PREFS_INITED", 1}}));
}

TEST(SavedProgressTest, ResetKeepsBossCountAndSwitches) {
  MemorySettingsStore store;
  SavedProgress progress(store);
  progress.InitFirstStart();
  store.SetInt(Keys::LEVEL, 12);
  store.SetInt(Keys::WEAPON_LEVEL, 3);
  store.SetInt(Keys::WEAPON_PROGRESS, 250);
  store.SetInt(Keys::BOSS_LEVEL, 4);
  store.SetInt(Keys::SOUNDS, 0);
  progress.ResetProgress();
  EXPECT_EQ(progress.Level(), 0);
  EXPECT_EQ(progress.WeaponLevel(), 0);
  EXPECT_EQ(progress.WeaponProgress(), 0);
  EXPECT_EQ(progress.BossLevel(), 4);
  EXPECT_FALSE(progress.SoundsOn());
  EXPECT_TRUE(progress.MusicOn());
}

TEST(SavedProgressTest, ASwitchHoldingAnyOtherValueIsOffAndTheNextToggleTurnsItOn) {
  MemorySettingsStore store;
  SavedProgress progress(store);
  store.SetInt(Keys::MUSIC, 2);
  EXPECT_FALSE(progress.MusicOn());
  progress.ToggleSwitch(Keys::MUSIC);
  EXPECT_EQ(store.GetInt(Keys::MUSIC), 1);
  progress.ToggleSwitch(Keys::MUSIC);
  EXPECT_EQ(store.GetInt(Keys::MUSIC), 0);
}
