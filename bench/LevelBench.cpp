// The biggest level (Level10: 6,475 bricks) built in one call, and its physics steps at rest
// and after a score wall has burst.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/PrefsKeys.h"
#include "game/walls/Brick.h"
#include "game/walls/Wall.h"
#include "scene/LevelScene.h"

namespace {

constexpr int kLevel10 = 9;

struct LevelRun {
  engine::MemorySettingsStore store;
  engine::Screen screen;
  engine::Application application{Services(), 1};

  LevelRun() {
    store.SetInt(game::PrefsKeys::LEVEL, kLevel10);
    application.AddScene(scene::BuildLevelScene);
  }
  engine::Services Services() {
    engine::Services services;
    services.SetStore(store);
    services.SetScreen(screen);
    return services;
  }
  game::Wall& LastScoreWall() {
    game::Wall* last = nullptr;
    for (engine::GameObject* root : application.scene().RootObjects()) {
      for (game::Wall* wall : root->GetComponentsInChildren<game::Wall>()) {
        if (wall->WallType() == game::WallType::FinishScore) last = wall;
      }
    }
    return *last;
  }
};

// A level start: the scene's objects and templates, then the generated level. Tearing the
// previous level down is left out of the measure.
void BuildLevel10(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<LevelRun>();
    state.ResumeTiming();
    run->application.LoadSceneNow(0);
    state.PauseTiming();
    run.reset();
    state.ResumeTiming();
  }
  state.counters["bricks"] = 6475;
}
BENCHMARK(BuildLevel10)->Unit(benchmark::kMillisecond);

void RestingPhysicsStep(benchmark::State& state) {
  LevelRun run;
  run.application.LoadSceneNow(0);
  // Past the first steps, which report the bricks standing on the road.
  for (int i = 0; i < 5; ++i) run.application.Tick(0.02);
  for (auto _ : state) run.application.scene().FixedStep();
}
BENCHMARK(RestingPhysicsStep)->Unit(benchmark::kMicrosecond);

// A score wall's bricks burst, then the step right after, or one some seconds later, when they
// lie on the road (asleep, once they have lain still for 2 s) or have fallen off it.
void StepAfterScoreWallBurst(benchmark::State& state, int stepsBefore) {
  LevelRun run;
  for (auto _ : state) {
    state.PauseTiming();
    run.application.LoadSceneNow(0);
    for (int i = 0; i < 5; ++i) run.application.Tick(0.02);
    game::Wall& wall = run.LastScoreWall();
    wall.Explode(*wall._bricksList.front());
    for (int i = 0; i < stepsBefore; ++i) run.application.Tick(0.02);
    state.ResumeTiming();
    run.application.scene().FixedStep();
  }
}
void StepAfterScoreWallBursts(benchmark::State& state) { StepAfterScoreWallBurst(state, 0); }
void StepSecondsAfterScoreWallBursts(benchmark::State& state) {
  StepAfterScoreWallBurst(state, static_cast<int>(state.range(0)) * 50);
}
BENCHMARK(StepAfterScoreWallBursts)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(StepSecondsAfterScoreWallBursts)->Arg(2)->Arg(6)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
