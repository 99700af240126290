/*
 * Checks what SavedProgress writes to its store on a first start, a later start, a reset and a
 * switch toggle. The plain cases use a MemorySettingsStore and read the result back from the store
 * or through SavedProgress. The two cut-short cases use an SQLite file in which a trigger refuses
 * one key, and expect the failed call to leave the store exactly as it was before.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SavedProgress.h"
#include "support/SliceRunnerProcess.h"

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
  // The comparison is ordered and covers the whole store, so an extra key fails it as surely as a
  // missing one. The boss count is not among the keys a first start creates.
  EXPECT_EQ(store.Entries(), (Entries{{"LEVEL", 0},
                                      {"MUSIC", 1},
                                      {"PREFS_INITED", 1},
                                      {"SOUNDS", 1},
                                      {"VIBRATIONS", 1},
                                      {"WEAPON_LEVEL", 0},
                                      {"WEAPON_PROGRESS", 0}}));
}

// A store on disk whose writes of one key fail, as a kill or a full disk would end a commit there.
class CutShortStore {
 public:
  explicit CutShortStore(std::string_view failingKey)
      : store_(engine::SqliteSettingsStore::Open(folder_.Path() / "progress.db", diagnostics_)) {
    const std::filesystem::path path = folder_.Path() / "progress.db";
    EXPECT_EQ(sqlite3_open(path.c_str(), &database_), SQLITE_OK);
    // ABORT undoes the failing statement but leaves an open transaction and its earlier writes in
    // place. They disappear only if the code under test rolls them back, which is what the tests
    // check. The trigger lives in the database file, so it also stops writes from the store's own
    // connection.
    const std::string trigger = "CREATE TRIGGER cut_short BEFORE INSERT ON settings WHEN NEW.key = '" +
                                std::string(failingKey) + "' BEGIN SELECT RAISE(ABORT, 'cut short'); END";
    EXPECT_EQ(sqlite3_exec(database_, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~CutShortStore() { sqlite3_close(database_); }
  CutShortStore(const CutShortStore&) = delete;
  CutShortStore& operator=(const CutShortStore&) = delete;

  engine::SettingsStore& store() { return *store_; }
  void Mend() {
    EXPECT_EQ(sqlite3_exec(database_, "DROP TRIGGER cut_short", nullptr, nullptr, nullptr), SQLITE_OK);
  }

 private:
  // Members are built in this order and destroyed in reverse: the folder must exist before store_
  // opens a file in it, and must outlast store_.
  const testing_support::TempFolder folder_;
  std::ostringstream diagnostics_;
  std::unique_ptr<engine::SettingsStore> store_;
  sqlite3* database_ = nullptr;
};

TEST(SavedProgressTest, AFirstStartCutShortLeavesNoneOfItsValues) {
  CutShortStore cutShort(Keys::SOUNDS);
  SavedProgress progress(cutShort.store());

  EXPECT_THROW(progress.InitFirstStart(), engine::StoreError);
  EXPECT_EQ(cutShort.store().Entries(), Entries{})
      << "\"PREFS_INITED\" without the switches would leave them off for good";

  cutShort.Mend();
  // The same store object is used again. This call writes the full set because the failed one left
  // no PREFS_INITED behind.
  progress.InitFirstStart();
  EXPECT_TRUE(progress.MusicOn() && progress.SoundsOn() && progress.VibrationsOn());
  EXPECT_EQ(cutShort.store().Entries().size(), 7u);
}

TEST(SavedProgressTest, AResetCutShortKeepsTheWholeProgress) {
  CutShortStore cutShort(Keys::WEAPON_PROGRESS);
  // Both seeds pass, since the trigger refuses WEAPON_PROGRESS alone.
  cutShort.store().SetInt(Keys::LEVEL, 12);
  cutShort.store().SetInt(Keys::WEAPON_LEVEL, 3);
  SavedProgress progress(cutShort.store());

  EXPECT_THROW(progress.ResetProgress(), engine::StoreError);
  EXPECT_EQ(cutShort.store().Entries(), (Entries{{"LEVEL", 12}, {"WEAPON_LEVEL", 3}}))
      << "the first level with the third knife is a progress no player made";
}

TEST(SavedProgressTest, LaterStartsWriteNothing) {
  MemorySettingsStore store;
  store.SetInt(Keys::PREFS_INITED, 1);
  store.SetInt(Keys::LEVEL, 7);
  store.SetInt(Keys::MUSIC, 0);
  // PREFS_INITED is enough to stop the call: MUSIC stays 0 and the absent keys are not filled in.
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
  // A first start sets SOUNDS to 1, so a reset that restored those defaults would show here.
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
  // Only 1 counts as on. The toggles therefore go 2, 1, 0, whereas a plain zero test would turn 2
  // into 0 first.
  store.SetInt(Keys::MUSIC, 2);
  EXPECT_FALSE(progress.MusicOn());
  progress.ToggleSwitch(Keys::MUSIC);
  EXPECT_EQ(store.GetInt(Keys::MUSIC), 1);
  progress.ToggleSwitch(Keys::MUSIC);
  EXPECT_EQ(store.GetInt(Keys::MUSIC), 0);
}
