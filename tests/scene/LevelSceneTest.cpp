// The real level scene: its colliders are sized so that play is fair, and its road holds the
// bricks of a burst wall.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/managers/PrefsKeys.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/Wall.h"
#include "scene/LevelScene.h"
#include "scene/RunnerSize.h"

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
  engine::MemorySettingsStore store;
  engine::Screen screen;
  engine::Application application{Services(), 3};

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
