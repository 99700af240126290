// Speed of the engine core at the game's scale: a level copies thousands of bricks in one
// frame, ticks hundreds of components every frame and keeps timed routines pending.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace {

class BrickLike : public engine::Behaviour<BrickLike> {
 public:
  int row = 0;
  int column = 0;

 private:
  void Awake() override { row = 1; }
};

class TriggerLike : public engine::Behaviour<TriggerLike> {
 public:
  BrickLike* brick = nullptr;

 private:
  // The parent pointer is followed unchecked, so a trigger must already hang under another object
  // when it awakes; the template below puts it under the brick that carries BrickLike.
  void Awake() override { brick = gameObject().transform().parent()->gameObject().GetComponent<BrickLike>(); }
};

// A frame with one physics step adds three to the counter, one from each callback.
class Ticker : public engine::Behaviour<Ticker> {
 public:
  long counter = 0;

 private:
  void FixedUpdate() override { ++counter; }
  void Update() override { ++counter; }
  void LateUpdate() override { ++counter; }
};

class Waiter : public engine::Behaviour<Waiter> {
 public:
  long resumed = 0;
  // The loop has no exit and resumes through this component's own counter, so the component must
  // outlive the routine.
  engine::Routine Loop() {
    while (true) {
      co_await engine::WaitForSeconds{0.01f};
      ++resumed;
    }
  }
};


void CopyBrickTemplates(benchmark::State& state) {
  engine::GameObject* prefab = nullptr;
  engine::Application application(engine::Services{}, 1);
  // The builder writes the outer pointer through its reference capture, so the scene must be
  // loaded before the timed loop dereferences it. The trigger is a child of the template, so one
  // Instantiate call covers a brick and its trigger.
  application.AddScene([&prefab](engine::Scene& scene) {
    prefab = &scene.CreateTemplate("Brick");
    prefab->AddComponent<BrickLike>();
    engine::GameObject& trigger = scene.CreateObject("Trigger", &prefab->transform());
    trigger.SetTag("BrickTrigger");
    trigger.AddComponent<TriggerLike>();
  });
  application.LoadSceneNow(0);
  engine::Scene& scene = application.scene();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::GameObject& wall = scene.CreateObject("Wall");
    for (int i = 0; i < count; ++i) {
      // Bricks fill layers of 10 by 14, 140 to a layer. Brick 153 gets x = 0.5 * 3 = 1.5, y = 0.14
      // * (15 % 14) = 0.14 and z = 153 / 140 = 1. The integer divisions must come before the
      // casts, or rows and layers would get fractional positions.
      const engine::Vector3 position{0.5f * static_cast<float>(i % 10), 0.14f * static_cast<float>(i / 10 % 14),
                                     static_cast<float>(i / 140)};
      scene.Instantiate(*prefab, &wall.transform(), position, engine::Quaternion::Identity());
    }
    // Destroying the wall and running a frame stay outside the measured time. Without the teardown
    // each iteration would add another wall of copies to the scene.
    state.PauseTiming();
    scene.Destroy(wall);
    application.Tick(1.0 / 60.0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CopyBrickTemplates)->Arg(6500)->Unit(benchmark::kMillisecond);

void FrameWithTickingComponents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Application application(engine::Services{}, 1);
  application.AddScene([count](engine::Scene& scene) {
    for (int i = 0; i < count; ++i) scene.CreateObject("Ticker").AddComponent<Ticker>();
  });
  application.LoadSceneNow(0);
  // One frame runs untimed, so work done only in the first frame after loading stays out of the
  // result.
  application.Tick(0.02);
  // Frames of exactly one physics step each.
  for (auto _ : state) application.Tick(0.02);
  // An item is one component in one frame, not one callback.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameWithTickingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ResumePendingRoutines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Application application(engine::Services{}, 1);
  application.AddScene([count](engine::Scene& scene) {
    for (int i = 0; i < count; ++i) scene.CreateObject("Waiter").AddComponent<Waiter>();
  });
  application.LoadSceneNow(0);
  // Waiter has no callback that starts its routine, so it is started by hand here. Each root
  // object was created with a Waiter, which is why the lookup goes unchecked.
  for (engine::GameObject* object : application.scene().RootObjects()) {
    Waiter* waiter = object->GetComponent<Waiter>();
    waiter->StartCoroutine(waiter->Loop());
  }
  application.Tick(1.0 / 60.0);
  // Every routine waits 0.01 s, so each frame of 1/60 s resumes all of them.
  for (auto _ : state) application.Tick(1.0 / 60.0);
  // Counts one resume per routine and frame, although a frame of about 0.0167 s is longer than the
  // wait.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ResumePendingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
