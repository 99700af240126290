/*
 * Checks where road elements are laid and which environment a saved level switches on. The road
 * tests generate into a fresh LevelFixture, for a given boss distance or as a whole level, and
 * read the elements back. The environment test uses a helper that saves the level and builds the
 * objects in its constructor, so the choice is made before the active index is read.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"
#include "game/road/EnvironmentController.h"
#include "support/LevelFixture.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::LevelFixture;
using testing_support::SceneFixture;

// --- Road --------------------------------------------------------------------------------------

TEST(RoadTest, ElementsEverySixUnitsFromZ26UpToJustBeforeTheBoss) {
  struct Case {
    float bossZ;
    int elements;
  };
  // The counts follow from a first slot at z = 26 and a limit of bossZ - 4, itself excluded. For
  // 30 the limit is 26, so nothing fits; for 248 it is 244, so the 37th element at 26 + 6 * 36 =
  // 242 is the last.
  for (const Case entry : {Case{30, 0}, Case{31, 1}, Case{248, 37}, Case{374, 58}, Case{-10, 0}}) {
    SCOPED_TRACE(entry.bossZ);
    LevelFixture level;

    level.road().Generate(entry.bossZ);

    const std::vector<engine::GameObject*> elements = level.RoadElements();
    ASSERT_EQ(elements.size(), static_cast<std::size_t>(entry.elements));
    for (std::size_t i = 0; i < elements.size(); ++i) {
      EXPECT_EQ(elements[i]->transform().position(), Vector3(0, -0.5f, 26.0f + 6.0f * static_cast<float>(i)));
      EXPECT_NE(elements[i]->GetComponent<RoadElement>(), nullptr);
    }
    if (!elements.empty()) {
      const float lastZ = elements.back()->transform().position().z;
      // This window is as wide as the spacing, so exactly one slot fits: for 248 it is 238 <= z <
      // 244, which holds 242.
      EXPECT_GE(lastZ, entry.bossZ - 10);
      EXPECT_LT(lastZ, entry.bossZ - 4);
    }
  }
}

TEST(RoadTest, EachElementCopiesOneOfTheTemplatesAtRandomAsItsOwnKind) {
  LevelFixture level;
  level.road().Generate(248);

  int plain = 0;
  int empty = 0;
  for (const engine::GameObject* element : level.RoadElements()) {
    // The component decides the kind and the name must agree, so mixing one template's name with
    // the other's component fails.
    if (element->GetComponent<EmptyRoadElement>()) {
      EXPECT_EQ(element->name(), "Road B");
      ++empty;
    } else {
      EXPECT_EQ(element->name(), "Road A");
      ++plain;
    }
  }
  EXPECT_GT(plain, 0);
  EXPECT_GT(empty, 0);
}

TEST(RoadTest, TheGeneratedLevelLaysItsRoadUpToTheReportedBoss) {
  LevelFixture level;
  level.Generate();

  const std::vector<engine::GameObject*> elements = level.RoadElements();
  ASSERT_EQ(elements.size(), 37u);
  EXPECT_FLOAT_EQ(elements.back()->transform().position().z, 242);
}

// --- Environments ------------------------------------------------------------------------------

// A scene with a number of environments; the saved level is written before the scene starts.
class Environments {
 public:
  Environments(int count, std::optional<int> level)
      : game_([this, count, level](engine::Scene& scene) {
          if (level) scene.services().store().SetInt(PrefsKeys::LEVEL, *level);
          controller_ = &scene.CreateObject("Environments").AddComponent<EnvironmentController>();
          for (int i = 0; i < count; ++i) {
            controller_->_environmentsList.push_back(&scene.CreateObject("Environment " + std::to_string(i)));
          }
        }) {}

  // The index of the one active environment, none when all are off; -2 when several are on.
  std::optional<int> Active() const {
    std::optional<int> active;
    for (std::size_t i = 0; i < controller_->_environmentsList.size(); ++i) {
      if (!controller_->_environmentsList[i]->activeSelf()) continue;
      if (active) return -2;
      active = static_cast<int>(i);
    }
    return active;
  }

 private:
  // Must stay above game_: the set-up callback fills this pointer while game_ is constructed, and
  // a later nullptr initializer would wipe it.
  EnvironmentController* controller_ = nullptr;
  SceneFixture game_;
};

TEST(EnvironmentControllerTest, EnvironmentsTakeTurnsWithTheLevelFollowedByOneLevelWithoutAny) {
  struct Case {
    std::optional<int> level;
    std::optional<int> active;
  };
  // Three environments make a cycle of four levels, with level % 4 as the index and 3 meaning
  // none: 7 gives 3, 8 gives 0. C++ remainders keep the sign, so -5 gives -1 and matches no
  // environment, while -4 gives 0.
  const Case cases[] = {{std::nullopt, 0},
                        {0, 0},
                        {1, 1},
                        {2, 2},
                        {3, std::nullopt},
                        {4, 0},
                        {7, std::nullopt},
                        {8, 0},
                        {-1, std::nullopt},
                        {-5, std::nullopt},
                        {-4, 0}};
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.level.value_or(-100));
    Environments environments(3, entry.level);
    EXPECT_EQ(environments.Active(), entry.active);
  }
}

}  // namespace
}  // namespace game
