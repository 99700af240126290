// Hand-edited progress at the ends of the 32-bit range, and just past the lists the values index:
// each saved key in turn, the autopilot playing the whole level it leads to, then the report.
// Run under the sanitizers, this also proves that no value overflows or indexes out of bounds.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/headless/HeadlessRun.h"
#include "app/play/Autopilot.h"
#include "engine/platform/MemorySettingsStore.h"
#include "game/managers/PrefsKeys.h"
#include "scene/LevelScene.h"
#include "support/ParamName.h"

namespace {

namespace keys = game::PrefsKeys;

struct ExtremeCase {
  std::string_view key;
  int value;

  friend void PrintTo(const ExtremeCase& entry, std::ostream* out) {
    *out << entry.key << " " << entry.value;
  }
};

// Past the first start, with the switches on and the weapon that carries the runner to the boss,
// so the boss's death counts too; then the key under test.
engine::MemorySettingsStore StoreWith(const ExtremeCase& entry) {
  engine::MemorySettingsStore store;
  for (std::string_view key : {keys::PREFS_INITED, keys::MUSIC, keys::SOUNDS, keys::VIBRATIONS})
    store.SetInt(key, 1);
  store.SetInt(keys::WEAPON_LEVEL, 5);
  store.SetInt(entry.key, entry.value);
  return store;
}

class ExtremeProgressTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeProgressTest, TheLevelPlaysToItsEndAndIsReported) {
  engine::MemorySettingsStore store = StoreWith(GetParam());
  app::HeadlessSettings settings;
  settings.autopilotLevels = 1;
  app::HeadlessRun run(store, settings, scene::BuildLevelScene);
  run.Run();

  const std::vector<app::LevelResult> levels = run.levels();
  ASSERT_EQ(levels.size(), 1u) << "the level did not come to an end in " << run.seconds() << " s";
  EXPECT_TRUE(levels[0].outcome == app::Outcome::Won || levels[0].outcome == app::Outcome::Lost);
  std::ostringstream report;
  run.WriteReport(report);
  EXPECT_TRUE(report.str().starts_with("{\"seconds\": ")) << report.str();
  EXPECT_TRUE(report.str().ends_with("\"warnings\": []}\n")) << report.str();
}

// The sizes of the lists the values pick from: 10 layouts, 10 knives, 10 boss colours; the bar of
// the first knife holds 100; a switch or the first-start mark is on at 1 only.
std::vector<ExtremeCase> Cases() {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const std::vector<std::pair<std::string_view, int>> listSizes{
      {keys::LEVEL, 10}, {keys::WEAPON_LEVEL, 10}, {keys::WEAPON_PROGRESS, 100}, {keys::MUSIC, 2},
      {keys::SOUNDS, 2}, {keys::VIBRATIONS, 2},    {keys::PREFS_INITED, 2},      {keys::BOSS_LEVEL, 10}};
  std::vector<ExtremeCase> cases;
  for (const auto& [key, size] : listSizes) {
    for (const int value : {kMin, -1, size, kMax}) cases.push_back({key, value});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, ExtremeProgressTest, testing::ValuesIn(Cases()), [](const auto& info) {
  return testing_support::SignedName(std::string(info.param.key) + "_", info.param.value);
});

}  // namespace
