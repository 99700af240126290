// Speed of the physics layer at the game's scale: the biggest level holds 6,475 bricks in 55
// walls (15 obstacle walls of 7 × 11, 40 score walls of 7 × 19), each brick a kinematic body
// with a solid box, as the game's are. The level must be built within 10 ms all told, a resting
// step should take under 0.3 ms, and the step right after a 133-brick wall bursts under 1.5 ms,
// its bricks thrown onto the road, where they come to rest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::PhysicsWorld;
using engine::Quaternion;
using engine::Scene;
using engine::Vector3;

constexpr int kObstacleWalls = 15;
constexpr int kScoreWalls = 40;
constexpr int kRows = 7;
constexpr float kBrickWidth = 0.5f;
constexpr float kBrickHeight = 0.14f;
constexpr float kStep = 0.02f;

// Stands in for the game's brick component, so a brick costs what it will in the game.
class BrickLike : public engine::Behaviour<BrickLike> {
 public:
  int column = 0;
};

int ColumnsOf(int wall) { return wall < kObstacleWalls ? 11 : 19; }

// A scene with the road, the remover below it, the runner and the brick template.
class Level {
 public:
  explicit Level(bool withPhysics) : withPhysics_(withPhysics), application_(engine::Services{}, 1) {
    application_.AddScene([this](Scene& scene) { Prepare(scene); });
    application_.LoadSceneNow(0);
  }

  Scene& scene() { return application_.scene(); }
  PhysicsWorld& world() { return PhysicsWorld::Of(scene()); }
  GameObject& runner() { return *runner_; }
  const std::vector<GameObject*>& walls() const { return walls_; }

  void BuildWalls() {
    Scene& level = scene();
    for (int w = 0; w < kObstacleWalls + kScoreWalls; ++w) {
      GameObject& wall = level.CreateObject("Wall");
      wall.transform().SetPosition({0, 0, 20 + 10.0f * static_cast<float>(w)});
      if (withPhysics_) wall.AddComponent<engine::ColliderGroup>();
      const int columns = ColumnsOf(w);
      for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
          const Vector3 at{(static_cast<float>(column) - (columns - 1) * 0.5f) * kBrickWidth,
                           (static_cast<float>(row) + 0.5f) * kBrickHeight, wall.transform().position().z};
          level.Instantiate(*brick_, &wall.transform(), at, Quaternion::Identity());
        }
      }
      walls_.push_back(&wall);
    }
    if (withPhysics_) world().SyncTransforms();
  }

  // What the runner in fire mode sets off: every brick of the wall turns simulated and is blown
  // away from a point one unit before the brick it touched.
  void Explode(GameObject& wall) {
    const Vector3 centre = wall.transform().GetChild(3).position() - Vector3{0, 0, 1};
    for (int i = 0; i < wall.transform().childCount(); ++i) {
      GameObject& trigger = wall.transform().GetChild(i).GetChild(0).gameObject();
      trigger.SetTag("Untagged");
      auto& body = *trigger.GetComponent<engine::Rigidbody>();
      body.SetIsKinematic(false);
      body.AddExplosionForce(300, centre, 50);
    }
  }

 private:
  void Prepare(Scene& scene) {
    brick_ = &scene.CreateTemplate("Brick");
    brick_->AddComponent<BrickLike>();
    GameObject& trigger = scene.CreateObject("Trigger", &brick_->transform());
    trigger.SetTag("BrickTrigger");
    runner_ = &scene.CreateObject("Runner");
    if (!withPhysics_) return;
    trigger.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize({kBrickWidth, kBrickHeight, 0.25f});
    AddBox(scene.CreateObject("Road"), {0, -0.5f, 300}, {8, 1, 640}, false).SetTag("Road");
    AddBox(scene.CreateObject("BottomDestroyer"), {0, -10, 300}, {40, 1, 700}, true)
        .SetTag("BottomDestroyer");
    runner_->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    AddBox(*runner_, {0, 0.5f, 0}, {1, 1, 1}, true);
  }

  static GameObject& AddBox(GameObject& object, Vector3 position, Vector3 size, bool trigger) {
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return object;
  }

  bool withPhysics_;
  engine::Application application_;
  GameObject* brick_ = nullptr;
  GameObject* runner_ = nullptr;
  std::vector<GameObject*> walls_;
};

void BuildLevel(benchmark::State& state, bool withPhysics) {
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>(withPhysics);
    state.ResumeTiming();
    level->BuildWalls();
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  state.counters["bricks"] = 15 * 77 + 40 * 133;
}

void BuildLevelWalls(benchmark::State& state) { BuildLevel(state, true); }
// The same level without colliders, bodies or groups: the difference is what physics costs.
void BuildLevelWallsWithoutPhysics(benchmark::State& state) { BuildLevel(state, false); }

// A level built and stepped long enough for its first reports (bricks on the road) to pass.
std::unique_ptr<Level> SettledLevel() {
  auto level = std::make_unique<Level>(true);
  level->BuildWalls();
  for (int i = 0; i < 5; ++i) level->world().FixedStep(kStep);
  return level;
}

void RestingStep(benchmark::State& state) {
  const std::unique_ptr<Level> level = SettledLevel();
  for (auto _ : state) level->world().FixedStep(kStep);
}

// The runner moving along the road through resting walls, touching the road all the way.
void StepWithRunnerMoving(benchmark::State& state) {
  const std::unique_ptr<Level> level = SettledLevel();
  float z = 0;
  for (auto _ : state) {
    z = z > 600 ? 0 : z + 0.2f;
    level->runner().transform().SetPosition({0, 0.5f, z});
    level->world().FixedStep(kStep);
  }
}

void ExplodeScoreWall(benchmark::State& state, bool timeTheStep, int stepsBefore = 0) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Level> level = SettledLevel();
    GameObject& wall = *level->walls()[kObstacleWalls + 5];
    if (timeTheStep) {
      level->Explode(wall);
      for (int i = 0; i < stepsBefore; ++i) level->world().FixedStep(kStep);
      state.ResumeTiming();
      level->world().FixedStep(kStep);
    } else {
      state.ResumeTiming();
      level->Explode(wall);
    }
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
  state.counters["bricks"] = kRows * ColumnsOf(kObstacleWalls);
}

// The 133 calls that switch a wall's bricks to simulated and push them.
void ExplodeWallCalls(benchmark::State& state) { ExplodeScoreWall(state, false); }
// The step right after them: 133 new bodies, their pairs and their first reports.
void StepAfterWallExplodes(benchmark::State& state) { ExplodeScoreWall(state, true); }
// A step some seconds later: the bricks have come down on the road and lie still, asleep once they
// have lain still for 2 s.
void StepSecondsAfterWallExplodes(benchmark::State& state) {
  ExplodeScoreWall(state, true, static_cast<int>(state.range(0)) * 50);
}

BENCHMARK(BuildLevelWalls)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BuildLevelWallsWithoutPhysics)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(RestingStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepWithRunnerMoving)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExplodeWallCalls)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(StepAfterWallExplodes)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(StepSecondsAfterWallExplodes)->Arg(2)->Arg(6)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
