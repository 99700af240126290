// The real level scene: its colliders are sized so that play is fair, and its road holds the
// bricks of a burst wall.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/anim/MoveAnim.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/managers/PrefsKeys.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/Wall.h"
#include "scene/FinishLineMark.h"
#include "scene/LevelScene.h"
#include "scene/RunnerSize.h"
#include "scene/looks/RoadLooks.h"

namespace {

// A stand-in for the runner: a kinematic trigger walking down the road along one line.
class Walker : public engine::Behaviour<Walker> {
 public:
  float x = 0;
  float z = 0;
  float endZ = 0;
  float speedPerStep = 0.1f;
  std::vector<std::string> touched;

 private:
  void FixedUpdate() override {
    if (z < endZ) z = std::min(endZ, z + speedPerStep);
    transform().SetPosition({x, 0, z});
  }
  void OnTriggerEnter(engine::Collider& other) override { touched.push_back(other.gameObject().tag()); }
};

class LevelSceneTest : public ::testing::Test {
 protected:
  explicit LevelSceneTest(std::uint64_t seed = 3) : application(Services(), seed) {}

  engine::MemorySettingsStore store;
  engine::Screen screen;
  engine::Application application;

  engine::Services Services() {
    engine::Services services;
    services.SetStore(store);
    services.SetScreen(screen);
    return services;
  }
  void SetUp() override {
    application.AddScene(scene::BuildLevelScene);
    application.LoadSceneNow(0);
  }

  std::vector<std::string> Walk(float x, float fromZ, float toZ) {
    engine::GameObject& runner = application.scene().CreateObject("Runner");
    runner.SetTag("Player");
    runner.transform().SetPosition({x, 0, fromZ});
    auto& trigger = runner.AddComponent<engine::BoxCollider>();
    trigger.SetSize(scene::kRunnerTriggerSize);
    trigger.SetCenter({0, scene::kRunnerTriggerSize.y / 2, 0});
    trigger.SetIsTrigger(true);
    runner.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    Walker& walker = runner.AddComponent<Walker>();
    walker.x = x;
    walker.z = fromZ;
    walker.endZ = toZ;
    RunFor(4);
    return walker.touched;
  }

  void RunFor(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) application.Tick(0.02);
  }

  template <class T>
  T* Find() {
    for (engine::GameObject* root : application.scene().RootObjects()) {
      if (T* found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  game::Wall& FirstWall(game::WallType type) {
    for (engine::GameObject* root : application.scene().RootObjects()) {
      for (game::Wall* wall : root->GetComponentsInChildren<game::Wall>()) {
        if (wall->WallType() == type) return *wall;
      }
    }
    throw std::logic_error("the level has no wall of that type");
  }
};

int Count(const std::vector<std::string>& tags, const std::string& tag) {
  return static_cast<int>(std::count(tags.begin(), tags.end(), tag));
}

}  // namespace

// The first level opens with a sweep of 11 from x = 1.5 (z = 5 … 15), a wall at the left edge
// (z = 17), a row of 5 along the left edge (z = 19 … 23) and a wall at the right edge (z = 36).
TEST_F(LevelSceneTest, ARunnerCentredOnARowSlicesEveryIngredientOfIt) {
  EXPECT_EQ(Count(Walk(-1.5f, 18.4f, 23.3f), "Ingredient"), 5);
}

TEST_F(LevelSceneTest, ARunnerFollowingASweepSlicesItWhole) {
  // The sweep moves 3/11 of a unit across per unit along: walk its diagonal in steps.
  std::vector<std::string> touched;
  for (int i = 0; i < 11; ++i) {
    const float x = 1.5f - static_cast<float>(i) * 3.0f / 11.0f;
    const auto step = Walk(x, 5.0f + static_cast<float>(i) - 0.2f, 5.0f + static_cast<float>(i) + 0.2f);
    touched.insert(touched.end(), step.begin(), step.end());
  }
  EXPECT_GE(Count(touched, "Ingredient"), 11);
}

TEST_F(LevelSceneTest, ARunnerInTheMiddleTouchesAWallAtEitherEdge) {
  EXPECT_GT(Count(Walk(0, 16.0f, 18.0f), "BrickTrigger"), 0) << "the wall at the left edge";
  EXPECT_GT(Count(Walk(0, 35.0f, 37.0f), "BrickTrigger"), 0) << "the wall at the right edge";
}

TEST_F(LevelSceneTest, ARunnerAtOneEdgePassesAWallAtTheOther) {
  EXPECT_EQ(Count(Walk(1.5f, 16.0f, 18.0f), "BrickTrigger"), 0);
  EXPECT_EQ(Count(Walk(-1.5f, 35.0f, 37.0f), "BrickTrigger"), 0);
}

TEST_F(LevelSceneTest, TheWholeBossFigureTakesItsLevelColour) {
  game::Boss* boss = nullptr;
  for (engine::GameObject* root : application.scene().RootObjects()) {
    if (!boss) boss = root->GetComponentInChildren<game::Boss>();
  }
  ASSERT_NE(boss, nullptr);
  const auto& body = boss->bossTrigger->_bossRenderer->sharedMaterial();
  int parts = 0;
  for (const auto* renderer : boss->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (renderer->sharedMaterial() == body) ++parts;
  }
  EXPECT_GT(parts, 3) << "head, arms and legs are coloured with the body";
  EXPECT_EQ(body->color, (engine::Color{1, 0, 0, 1})) << "no boss beaten yet: red";
}

// Bricks of a burst wall bounce and roll on the road and come to rest there, where they sleep;
// only those that leave it fall to the remover below.
TEST_F(LevelSceneTest, ABurstWallsBricksComeToRestOnTheRoadAndSleep) {
  game::Wall& wall = FirstWall(game::WallType::Simple);
  const int bricks = wall.transform().childCount();
  wall.Explode(*wall._bricksList.front());
  RunFor(6);
  const int resting = wall.transform().childCount();
  EXPECT_GT(resting, bricks / 5) << "of " << bricks << " bricks";
  for (int i = 0; i < resting; ++i) {
    const engine::Transform& brick = wall.transform().GetChild(i);
    EXPECT_GT(brick.position().y, 0) << "above the road's top";
    EXPECT_LT(brick.position().y, 0.5f) << "lying on the road";
    // A sleeping body's velocity is cleared.
    EXPECT_EQ(brick.gameObject().GetComponent<engine::Rigidbody>()->velocity(), engine::Vector3::zero());
  }
}

// The first wall stands at the left edge, its bottom row from x = -2.78 (beyond the road's side)
// to x = -0.23.
TEST_F(LevelSceneTest, AFreedBrickStaysOnTheRoadUnlessItLeavesItsSide) {
  struct Case {
    const char* name;
    int brick;  // in the bottom row, from the left
    engine::Vector3 velocity;
    bool removed;
  };
  const Case cases[] = {{"dropped where it stood", 5, {}, false},
                        {"sent sliding along the road", 3, {0, 0, 6}, false},
                        {"pushed off the road's side", 0, {-3, 0, 0}, true}};
  game::Wall& wall = FirstWall(game::WallType::Simple);
  std::vector<const engine::GameObject*> freed;
  for (const Case& c : cases) {
    game::Brick& brick = *wall._bricksList[static_cast<std::size_t>(c.brick)];
    engine::Rigidbody& body = *brick._brickTrigger->Rigidbody();
    body.SetIsKinematic(false);
    body.SetVelocity(c.velocity);
    freed.push_back(&brick.gameObject());
  }
  RunFor(2);
  std::vector<const engine::GameObject*> left;
  for (int i = 0; i < wall.transform().childCount(); ++i)
    left.push_back(&wall.transform().GetChild(i).gameObject());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const bool removed = std::find(left.begin(), left.end(), freed[i]) == left.end();
    EXPECT_EQ(removed, cases[i].removed) << cases[i].name;
  }
}

// The first level's finish stands at z = 210; the seed picks its kind.
struct FinishCase {
  const char* name;
  std::uint64_t seed;
  bool swinging;
  float runnerX;
  // How long the level runs before the runner comes: the target swings from x = 1.5 to
  // x = -1.5 in 12 seconds.
  double waitSeconds;
};

class FinishCrossingTest : public LevelSceneTest, public ::testing::WithParamInterface<FinishCase> {
 protected:
  FinishCrossingTest() : LevelSceneTest(GetParam().seed) {}
};

// The finish is crossed, not hit: it counts wherever the runner crosses the road, whichever
// end of its swing the target stands at.
TEST_P(FinishCrossingTest, CountsWhereverTheRunnerCrossesTheRoad) {
  const FinishCase& c = GetParam();
  const game::TargetFinish* target = Find<game::TargetFinish>();
  ASSERT_EQ(target != nullptr, c.swinging) << "the seed's finish kind";
  RunFor(c.waitSeconds);
  if (target) {
    // The runner reaches the line within a third of a second, while the target moves 0.08.
    EXPECT_NEAR(target->_moveAnim->transform().position().x, -c.runnerX * 0.75f, 0.05f)
        << "the target stands at the far end of its swing";
  }
  EXPECT_GT(Count(Walk(c.runnerX, 208.0f, 211.0f), "Finish"), 0);
}

TEST_P(FinishCrossingTest, TheLineStaysAcrossTheRoadAndLightsUpWhenCrossed) {
  const FinishCase& c = GetParam();
  const scene::FinishLineMark* mark = Find<scene::FinishLineMark>();
  ASSERT_NE(mark, nullptr);
  const engine::Transform& strip = mark->strip->transform();
  RunFor(c.waitSeconds);
  EXPECT_NEAR(strip.position().x, 0, 1e-4f) << "the target's swing leaves the line alone";
  EXPECT_NEAR(strip.position().z, 210, 1e-4f);
  EXPECT_GE(strip.lossyScale().x, scene::kRoadWidth) << "a strip across the whole road";
  EXPECT_EQ(mark->strip->sharedMaterial()->emission, engine::Color::black());

  Walk(c.runnerX, 208.0f, 211.0f);

  EXPECT_TRUE(mark->IsCrossed());
  const engine::Color glow = mark->strip->sharedMaterial()->emission;
  EXPECT_GT(glow.r + glow.g + glow.b, 0.5f) << "the crossed line glows";
}

INSTANTIATE_TEST_SUITE_P(Finishes, FinishCrossingTest,
                         ::testing::Values(FinishCase{"PlainAtTheLeftEdge", 6, false, -2, 0},
                                           FinishCase{"PlainAtTheRightEdge", 6, false, 2, 0},
                                           FinishCase{"SwingingAtTheLeftEdge", 0, true, -2, 0.1},
                                           FinishCase{"SwingingAtTheRightEdge", 0, true, 2, 12}),
                         [](const auto& info) { return std::string(info.param.name); });
