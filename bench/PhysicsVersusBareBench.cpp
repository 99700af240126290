// The physics layer against a bare Bullet program that builds, rests and bursts the same world,
// side by side: Level10's 55 walls (6,475 solid brick boxes, one kinematic compound per wall),
// 220 ingredient triggers, the finish gate, the boss, the remover, the road and the runner.
// Counter `ratio` is the game's time over the bare program's; the goal is at most 1.2.
//
// The bare program is what one would write by hand for this world: Bullet's default world,
// each wall a compound whose tree is built once from its children, the walls and the runner
// kinematic and asleep, bounds updated only for moving bodies.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Scene;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int kObstacleWalls = 15;
constexpr int kScoreWalls = 40;
constexpr int kWalls = kObstacleWalls + kScoreWalls;
constexpr int kRows = 7;
constexpr int kIngredients = 220;
constexpr int kBurstWall = kObstacleWalls + 5;
constexpr float kStep = 0.02f;
constexpr float kBrickPitch = 0.51f;
constexpr Vector3 kBrickSize{0.5f, 0.14f, 0.25f};
constexpr Vector3 kBrickCollider{0.49f, 0.13f, 0.24f};
constexpr float kExplosionForce = 300;
constexpr float kExplosionRadius = 50;

struct Box {
  Vector3 position;
  Vector3 size;
  Vector3 center;
  bool trigger;
};

int ColumnsOf(int wall) { return wall < kObstacleWalls ? 11 : 19; }
float WallZ(int wall) { return 20 + 10.0f * static_cast<float>(wall); }

Vector3 BrickPosition(int wall, int row, int column) {
  const float shift = static_cast<float>(ColumnsOf(wall) - 1) * kBrickPitch / 2;
  return {static_cast<float>(column) * kBrickPitch - shift, (static_cast<float>(row) + 0.5f) * kBrickSize.y,
          WallZ(wall)};
}

// Four ingredients between each pair of walls, across the road.
Box Ingredient(int index) {
  const float z = WallZ(index / 4) + 3 + 1.2f * static_cast<float>(index % 4);
  const float x = (static_cast<float>(index % 3) - 1) * 1.2f;
  return {{x, 0, z}, {0.7f, 0.8f, 0.7f}, {0, 0.4f, 0}, true};
}

// The finish gate, the boss, the remover and the road; the runner comes on its own.
std::vector<Box> Fixtures() {
  return {{{0, 0, WallZ(kObstacleWalls) - 5}, {6, 3, 0.5f}, {0, 1.5f, 0}, true},
          {{0, 0, 600}, {1.2f, 1.4f, 1}, {0, 0.7f, 0}, true},
          {{0, -8, 300}, {200, 2, 800}, {}, true},
          {{0, -0.5f, 300}, {8, 1, 640}, {}, false}};
}
constexpr Box kRunner{{0, 0, 0}, {0.6f, 1.6f, 0.6f}, {0, 0.8f, 0}, true};

// Where the runner in fire mode sets a wall off: one unit before its fourth brick.
Vector3 BurstCentre() { return BrickPosition(kBurstWall, 0, 3) - Vector3{0, 0, 1}; }

// What the game's components add to a brick besides physics: its look, Brick and BrickTrigger.
class StandIn : public engine::Behaviour<StandIn> {};

// The level through the engine's components, as the game builds it; without physics it has the
// same objects and components but no colliders, bodies or groups.
class GameLevel {
 public:
  explicit GameLevel(bool physics) : physics_(physics), application_(engine::Services{}, 1) {
    application_.AddScene([this](Scene& scene) { MakeTemplates(scene); });
    application_.LoadSceneNow(0);
  }

  engine::PhysicsWorld& world() { return engine::PhysicsWorld::Of(application_.scene()); }

  void Build() {
    Scene& scene = application_.scene();
    for (int w = 0; w < kWalls; ++w) {
      GameObject& wall = scene.Instantiate(*wall_, nullptr);
      walls_.push_back(&wall);
      for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < ColumnsOf(w); ++column) {
          scene.Instantiate(*brick_, &wall.transform(), BrickPosition(w, row, column), Quaternion::Identity());
        }
      }
    }
    for (int i = 0; i < kIngredients; ++i) Add(scene, Ingredient(i));
    for (const Box& box : Fixtures()) Add(scene, box);
    GameObject& runner = Add(scene, kRunner);
    if (!physics_) return;
    runner.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    world().SyncTransforms();
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) world().FixedStep(kStep);
  }

  void Burst() {
    Transform& wall = walls_[kBurstWall]->transform();
    for (int i = 0; i < wall.childCount(); ++i) {
      auto& body = *wall.GetChild(i).gameObject().GetComponent<engine::Rigidbody>();
      body.SetIsKinematic(false);
      body.AddExplosionForce(kExplosionForce, BurstCentre(), kExplosionRadius);
    }
  }

 private:
  using Transform = engine::Transform;

  void MakeTemplates(Scene& scene) {
    brick_ = &scene.CreateTemplate("Brick");
    brick_->transform().SetLocalScale(kBrickSize);
    brick_->AddComponent<StandIn>();
    wall_ = &scene.CreateTemplate("Wall");
    if (physics_) {
      brick_->AddComponent<engine::BoxCollider>().SetSize(Vector3::Scale(kBrickCollider, Inverse(kBrickSize)));
      brick_->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
      wall_->AddComponent<engine::ColliderGroup>();
    }
    brick_->AddComponent<StandIn>();
    brick_->AddComponent<StandIn>();
    wall_->AddComponent<StandIn>();
  }

  static Vector3 Inverse(Vector3 v) { return {1 / v.x, 1 / v.y, 1 / v.z}; }

  GameObject& Add(Scene& scene, const Box& box) {
    GameObject& object = scene.CreateObject("Fixture");
    object.transform().SetPosition(box.position);
    object.AddComponent<StandIn>();
    if (physics_) {
      auto& collider = object.AddComponent<engine::BoxCollider>();
      collider.SetSize(box.size);
      collider.SetCenter(box.center);
      collider.SetIsTrigger(box.trigger);
    }
    return object;
  }

  bool physics_;
  engine::Application application_;
  GameObject* brick_ = nullptr;
  GameObject* wall_ = nullptr;
  std::vector<GameObject*> walls_;
};

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
btVector3 HalfExtents(Vector3 size) { return Bt(size) * 0.5f; }

// The same world straight on Bullet.
class BareLevel {
 public:
  BareLevel() {
    world_.setForceUpdateAllAabbs(false);
    // The game's solver and broad-phase settings, so both sides do the same work.
    world_.getSolverInfo().m_numIterations = 5;
    gDbvtMargin = 0;
    for (int w = 0; w < kWalls; ++w) AddWall(w);
    for (int i = 0; i < kIngredients; ++i) AddBox(Ingredient(i), 0);
    for (const Box& box : Fixtures()) AddBox(box, 0);
    AddBox(kRunner, btCollisionObject::CF_KINEMATIC_OBJECT).forceActivationState(ISLAND_SLEEPING);
  }
  BareLevel(const BareLevel&) = delete;
  BareLevel& operator=(const BareLevel&) = delete;
  ~BareLevel() {
    for (const auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  void Step() { world_.stepSimulation(kStep, 0); }

  void Settle() {
    for (int i = 0; i < 5; ++i) Step();
  }

  // The burst wall's bricks leave its compound and fly off as bodies of their own.
  void Burst() {
    btCompoundShape& compound = *walls_[kBurstWall];
    btRigidBody& wall = *wallBodies_[kBurstWall];
    const btVector3 centre = Bt(BurstCentre());
    btVector3 inertia;
    brick_.calculateLocalInertia(1, inertia);
    for (int i = compound.getNumChildShapes() - 1; i >= 0; --i) {
      const btTransform pose = wall.getWorldTransform() * compound.getChildTransform(i);
      compound.removeChildShapeByIndex(i);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &brick_, inertia);
      info.m_startWorldTransform = pose;
      btRigidBody& body = Keep(std::make_unique<btRigidBody>(info));
      body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
      world_.addRigidBody(&body);
      const btVector3 away = pose.getOrigin() - centre;
      body.applyCentralForce(away.normalized() * (kExplosionForce * (1 - away.length() / kExplosionRadius)));
    }
    world_.removeRigidBody(&wall);
  }

 private:
  void AddWall(int w) {
    auto compound = std::make_unique<btCompoundShape>(false, kRows * ColumnsOf(w));
    const btVector3 wallOrigin(0, 0, WallZ(w));
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < ColumnsOf(w); ++column) {
        const btTransform local(btQuaternion::getIdentity(), Bt(BrickPosition(w, row, column)) - wallOrigin);
        compound->addChildShape(local, &brick_);
      }
    }
    compound->createAabbTreeFromChildren();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, compound.get());
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), wallOrigin);
    btRigidBody& body = Keep(std::make_unique<btRigidBody>(info));
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    world_.addRigidBody(&body);
    body.forceActivationState(ISLAND_SLEEPING);
    walls_.push_back(std::move(compound));
    wallBodies_.push_back(&body);
  }

  btRigidBody& AddBox(const Box& box, int flags) {
    shapes_.push_back(std::make_unique<btBoxShape>(HalfExtents(box.size)));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shapes_.back().get());
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(box.position + box.center));
    btRigidBody& body = Keep(std::make_unique<btRigidBody>(info));
    if (box.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(body.getCollisionFlags() | flags);
    world_.addRigidBody(&body);
    return body;
  }

  btRigidBody& Keep(std::unique_ptr<btRigidBody> body) {
    bodies_.push_back(std::move(body));
    return *bodies_.back();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  btBoxShape brick_{HalfExtents(kBrickCollider)};
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btCompoundShape>> walls_;
  std::vector<btRigidBody*> wallBodies_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

template <class Work>
double Seconds(Work&& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Medians of interleaved runs: a busy machine slows both sides alike.
void Report(benchmark::State& state, const std::vector<double>& game, const std::vector<double>& bare) {
  const double gameMedian = Median(game);
  const double bareMedian = Median(bare);
  state.counters["gameUs"] = gameMedian * 1e6;
  state.counters["bareUs"] = bareMedian * 1e6;
  state.counters["ratio"] = gameMedian / bareMedian;
}

// The physics part of the build: the level with physics less the level without it.
void Build(benchmark::State& state) {
  std::vector<double> game;
  std::vector<double> bare;
  for (auto _ : state) {
    auto with = std::make_unique<GameLevel>(true);
    auto without = std::make_unique<GameLevel>(false);
    const double withPhysics = Seconds([&] { with->Build(); });
    const double withoutPhysics = Seconds([&] { without->Build(); });
    std::unique_ptr<BareLevel> level;
    bare.push_back(Seconds([&] { level = std::make_unique<BareLevel>(); }));
    game.push_back(withPhysics - withoutPhysics);
    state.SetIterationTime(game.back());
  }
  Report(state, game, bare);
}

void RestingStep(benchmark::State& state) {
  constexpr int kBatch = 200;
  GameLevel gameLevel(true);
  gameLevel.Build();
  gameLevel.Settle();
  BareLevel bareLevel;
  bareLevel.Settle();
  std::vector<double> game;
  std::vector<double> bare;
  for (auto _ : state) {
    game.push_back(Seconds([&] {
                     for (int i = 0; i < kBatch; ++i) gameLevel.world().FixedStep(kStep);
                   }) /
                   kBatch);
    bare.push_back(Seconds([&] {
                     for (int i = 0; i < kBatch; ++i) bareLevel.Step();
                   }) /
                   kBatch);
    state.SetIterationTime(game.back());
  }
  Report(state, game, bare);
}

// The game's explosion calls only mark the bricks; the step that follows does the work, so the
// bare side is timed from taking the bricks out of their wall to the end of the step.
void StepAfterBurst(benchmark::State& state) {
  std::vector<double> game;
  std::vector<double> bare;
  for (auto _ : state) {
    GameLevel gameLevel(true);
    gameLevel.Build();
    gameLevel.Settle();
    gameLevel.Burst();
    game.push_back(Seconds([&] { gameLevel.world().FixedStep(kStep); }));
    BareLevel bareLevel;
    bareLevel.Settle();
    bare.push_back(Seconds([&] {
      bareLevel.Burst();
      bareLevel.Step();
    }));
    state.SetIterationTime(game.back());
  }
  Report(state, game, bare);
}

BENCHMARK(Build)->Name("PhysicsVersusBare/Build")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(RestingStep)->Name("PhysicsVersusBare/RestingStep")->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(StepAfterBurst)
    ->Name("PhysicsVersusBare/StepAfterBurst")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);

}  // namespace
