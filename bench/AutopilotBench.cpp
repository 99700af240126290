// The autopilot playing the biggest level (Level10) from the launch to its end, as a headless
// run does it, and the restart of a level (a scene reload) against a first build of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/headless/HeadlessRun.h"
#include "engine/platform/MemorySettingsStore.h"
#include "game/managers/PrefsKeys.h"
#include "scene/LevelScene.h"

namespace {

constexpr int kLevel10 = 9;
// Long enough to be well into the level, with walls burst and ingredients sliced.
constexpr double kPlayBeforeRestartSeconds = 20;

using Clock = std::chrono::steady_clock;

engine::MemorySettingsStore Level10Store() {
  engine::MemorySettingsStore store;
  for (std::string_view key : {game::PrefsKeys::PREFS_INITED, game::PrefsKeys::MUSIC, game::PrefsKeys::SOUNDS,
                               game::PrefsKeys::VIBRATIONS}) {
    store.SetInt(key, 1);
  }
  store.SetInt(game::PrefsKeys::LEVEL, kLevel10);
  return store;
}

app::HeadlessSettings Autopilot(double maxSeconds, int levels = 1) {
  app::HeadlessSettings settings;
  settings.autopilotLevels = levels;
  settings.maxSeconds = maxSeconds;
  return settings;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Goal: at least 600 simulated seconds per wall-clock second, net of the launch.
void AutopilotPlaysLevel10(benchmark::State& state) {
  double simulated = 0;
  double wall = 0;
  double played = 0;
  for (auto _ : state) {
    engine::MemorySettingsStore store = Level10Store();
    const Clock::time_point start = Clock::now();
    app::HeadlessRun run(store, Autopilot(300), scene::BuildLevelScene);
    const Clock::time_point launched = Clock::now();
    run.Run();
    wall += SecondsSince(start);
    played += SecondsSince(launched);
    simulated += run.seconds();
    benchmark::DoNotOptimize(run.seconds());
  }
  state.counters["simulatedSeconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["simulatedPerWallSecond"] = simulated / wall;
  state.counters["simulatedPerWallSecondNetOfLaunch"] = simulated / played;
}
BENCHMARK(AutopilotPlaysLevel10)->Unit(benchmark::kMillisecond)->Iterations(3);

// Goal: 50 levels played in one run cost at most 1.5 times 50 fresh runs of one level each, taking
// the next level after a win as the next-level button does. Both sides play the same levels with
// the same knives, the fresh runs one launch each.
void FiftyLevelsVersusFreshRuns(benchmark::State& state) {
  constexpr int kLevels = 50;
  double oneRun = 0;
  double freshRuns = 0;
  for (auto _ : state) {
    engine::MemorySettingsStore together = Level10Store();
    const Clock::time_point start = Clock::now();
    app::HeadlessRun all(together, Autopilot(100000, kLevels), scene::BuildLevelScene);
    all.Run();
    oneRun += SecondsSince(start);
    engine::MemorySettingsStore apart = Level10Store();
    for (int i = 0; i < kLevels; ++i) {
      const Clock::time_point fresh = Clock::now();
      app::HeadlessRun one(apart, Autopilot(100000), scene::BuildLevelScene);
      one.Run();
      freshRuns += SecondsSince(fresh);
      const app::LevelResult& result = one.levels().back();
      if (result.outcome == app::Outcome::Won) apart.SetInt(game::PrefsKeys::LEVEL, result.level + 1);
    }
    state.SetIterationTime(oneRun);
  }
  state.counters["freshRunsSeconds"] = freshRuns / static_cast<double>(state.iterations());
  state.counters["oneRunPerFreshRuns"] = oneRun / freshRuns;
}
BENCHMARK(FiftyLevelsVersusFreshRuns)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Goal: a restart takes at most twice as long as the first build of the level.
void RestartVersusFirstBuild(benchmark::State& state) {
  double restarts = 0;
  double firstBuilds = 0;
  for (auto _ : state) {
    engine::MemorySettingsStore store = Level10Store();
    const Clock::time_point built = Clock::now();
    app::HeadlessRun run(store, Autopilot(kPlayBeforeRestartSeconds), scene::BuildLevelScene);
    firstBuilds += SecondsSince(built);
    run.Run();
    // What the restart button asks for: the level scene again, the played one torn down.
    const Clock::time_point restarted = Clock::now();
    run.application().LoadSceneNow(0);
    const double restart = SecondsSince(restarted);
    restarts += restart;
    state.SetIterationTime(restart);
  }
  state.counters["firstBuildMs"] = firstBuilds * 1000 / static_cast<double>(state.iterations());
  state.counters["restartPerFirstBuild"] = restarts / firstBuilds;
}
BENCHMARK(RestartVersusFirstBuild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
