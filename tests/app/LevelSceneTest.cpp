// The real level scene: its colliders are sized so that play is fair.
#include <gtest/gtest.h>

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
#include "scene/LevelScene.h"
#include "scene/RunnerSize.h"

namespace {

// A stand-in for the runner: a kinematic trigger walking down the road along one line.
class Walker : public engine::Behaviour<Walker> {
 public:
  float x = 0;
  float z = 0;
  // The walk ends here: FixedUpdate clamps z to it, so the last step may be shorter than
  // speedPerStep and the runner never overshoots into the next obstacle.
  float endZ = 0;
  float speedPerStep = 0.1f;
  // One tag per OnTriggerEnter, in the order of contact and without removing duplicates, so an
  // object entered twice counts twice.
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
  // Services() hands out the addresses of store and screen, so both must be declared above this
  // member: they are then built before the application and outlive it.
  engine::Application application{Services(), 3};

  engine::Services Services() {
    engine::Services services;
    services.store = &store;
    services.screen = &screen;
    return services;
  }
  void SetUp() override {
    application.AddScene(scene::BuildLevelScene);
    application.LoadSceneNow(0);
  }

  // Each call adds one more runner to the same scene and none is removed; earlier ones stay where
  // their walk ended. The result holds only the contacts of the runner made here.
  std::vector<std::string> Walk(float x, float fromZ, float toZ) {
    engine::GameObject& runner = application.scene().CreateObject("Runner");
    runner.SetTag("Player");
    runner.transform().SetPosition({x, 0, fromZ});
    auto& trigger = runner.AddComponent<engine::BoxCollider>();
    trigger.SetSize(scene::kRunnerTriggerSize);
    // Raised by half its height, the box stands on the road instead of being sunk halfway into it.
    trigger.SetCenter({0, scene::kRunnerTriggerSize.y / 2, 0});
    trigger.SetIsTrigger(true);
    runner.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    Walker& walker = runner.AddComponent<Walker>();
    // FixedUpdate overwrites the position with these fields, so without them the runner would jump
    // to x = 0, z = 0 on its first step.
    walker.x = x;
    walker.z = fromZ;
    walker.endZ = toZ;
    // 200 frames of 0.02 s give 4 s of play. The longest walk here, 18.4 to 23.3, needs 49 steps
    // of 0.1.
    for (int frame = 0; frame < 200; ++frame) application.Tick(0.02);
    return walker.touched;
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
    // For i = 0 this is x = 1.5 around z = 5; for i = 10 it is about -1.23 around z = 15.
    const float x = 1.5f - static_cast<float>(i) * 3.0f / 11.0f;
    const auto step = Walk(x, 5.0f + static_cast<float>(i) - 0.2f, 5.0f + static_cast<float>(i) + 0.2f);
    touched.insert(touched.end(), step.begin(), step.end());
  }
  // At least, not exactly: every step is a new runner, so an ingredient reached by two of them is
  // counted twice.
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
  // Parts are matched by sharing this material, so recolouring it recolours them all.
  const auto& body = boss->bossTrigger->_bossRenderer->sharedMaterial();
  int parts = 0;
  for (const auto* renderer : boss->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (renderer->sharedMaterial() == body) ++parts;
  }
  EXPECT_GT(parts, 3) << "head, arms and legs are coloured with the body";
  EXPECT_EQ(body->color, (engine::Color{1, 0, 0, 1})) << "no boss beaten yet: red";
}
