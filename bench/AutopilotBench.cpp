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

app::HeadlessSettings Autopilot(double maxSeconds) {
  app::HeadlessSettings settings;
  settings.autopilotLevels = 1;
  settings.maxSeconds = maxSeconds;
  return settings;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Goal: at least 200 simulated seconds per wall-clock second.
void AutopilotPlaysLevel10(benchmark::State& state) {
  double simulated = 0;
  double wall = 0;
  for (auto _ : state) {
    engine::MemorySettingsStore store = Level10Store();
    const Clock::time_point start = Clock::now();
    app::HeadlessRun run(store, Autopilot(300), scene::BuildLevelScene);
    run.Run();
    wall += SecondsSince(start);
    simulated += run.seconds();
    benchmark::DoNotOptimize(run.seconds());
  }
  state.counters["simulatedSeconds"] = simulated / static_cast<double>(state.iterations());
  state.counters["simulatedPerWallSecond"] = simulated / wall;
}
BENCHMARK(AutopilotPlaysLevel10)->Unit(benchmark::kMillisecond)->Iterations(3);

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
