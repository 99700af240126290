#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/managers/CurveAnimManager.h"
#include "game/managers/Global.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using testing_support::SceneFixture;

// Notes which curve manager the registry held when this component started.
class CurveReader : public engine::Behaviour<CurveReader> {
 public:
  CurveAnimManager* seenAtStart = nullptr;

 private:
  void Start() override { seenAtStart = Global::curveAnimManager; }
};

void BuildCurvesScene(engine::Scene& scene) {
  // The reader comes first, so it is created before the manager it reads.
  scene.CreateObject("camera").AddComponent<CurveReader>();
  scene.CreateObject("curves").AddComponent<CurveAnimManager>();
}

CurveAnimManager* SceneManager(engine::Scene& scene) {
  return scene.Find("curves")->GetComponent<CurveAnimManager>();
}

// The registry outlives every scene; each test leaves it as the run found it.
class GlobalTest : public testing::Test {
 protected:
  void TearDown() override {
    Global::curveAnimManager = nullptr;
    Global::adsCount = 0;
    Global::safeAreaEvents.RemoveAllListeners();
  }
};

TEST_F(GlobalTest, TheManagerRegistersAtCreationBeforeAnyComponentStarts) {
  SceneFixture game(BuildCurvesScene);

  CurveAnimManager* manager = SceneManager(game.scene());
  EXPECT_EQ(Global::curveAnimManager, manager);
  EXPECT_EQ(game.scene().Find("camera")->GetComponent<CurveReader>()->seenAtStart, manager);
}

TEST_F(GlobalTest, ANewLoadReplacesTheManagerSlotAndKeepsTheRunWideMembers) {
  SceneFixture game(BuildCurvesScene);
  Global::adsCount = 3;
  int safeAreaChanges = 0;
  Global::safeAreaEvents.AddListener([&safeAreaChanges] { ++safeAreaChanges; });
  // A live stand-in in the slot, so that the new scene's write is seen whatever the allocator reuses.
  CurveAnimManager standIn;
  Global::curveAnimManager = &standIn;

  game.scene().LoadScene(0);
  game.Frames(1);
  ASSERT_EQ(game.application().loadCount(), 2);

  EXPECT_EQ(Global::curveAnimManager, SceneManager(game.scene()));
  EXPECT_EQ(Global::adsCount, 3);
  ASSERT_EQ(Global::safeAreaEvents.ListenerCount(), 1u);
  Global::safeAreaEvents.Invoke();
  EXPECT_EQ(safeAreaChanges, 1);
  EXPECT_EQ(Global::musicsManager, nullptr);
}

}  // namespace
}  // namespace game
