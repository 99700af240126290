// The end screens leave the runner in view: the camera's picture slides to put the runner where
// the screen has room for it, in every window shape, however the end's orbit turns the camera.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/items/Boss.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "scene/EndFraming.h"
#include "support/SceneRun.h"

namespace {

// The window size in pixels that a test runs with. A window wider than it is high counts as
// landscape; a square one would take the portrait spot.
struct Shape {
  int width;
  int height;
};

// In pixels from the bottom left, as the camera counts them.
engine::Rect ButtonRect(const engine::Button& button) {
  return button.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
}

class EndFramingTest : public testing::TestWithParam<Shape> {
 protected:
  // The level scene is built at the parameter's size before the test body starts, so the bodies
  // can use the global managers straight away.
  EndFramingTest() : run_(scene::BuildLevelScene, GetParam().width, GetParam().height) {}

  engine::Camera& camera() { return *engine::Camera::main(run_.scene()); }
  // Where the runner's chest shows, in pixels from the bottom left.
  engine::Vector2 RunnerOnScreen() {
    // The 0.8 units above the feet are the same lift as in the boss test below, so both measure
    // the same point of the runner.
    const engine::Vector3 feet = game::Global::gameManager->_player->transform().position();
    const engine::Vector3 pixel = camera().WorldToScreenPoint(feet + engine::Vector3{0, 0.8f, 0});
    return {pixel.x, pixel.y};
  }
  // The spots are given from -1 to 1 across the window, so (spot + 1) / 2 turns them into a
  // fraction of its size: a spot of 0 in a window 540 wide lies at pixel 270.
  engine::Vector2 Spot() const {
    const engine::Vector2 spot = GetParam().width > GetParam().height ? scene::EndFraming::kLandscapeSpot
                                                                      : scene::EndFraming::kPortraitSpot;
    return {(spot.x + 1) / 2 * static_cast<float>(GetParam().width),
            (spot.y + 1) / 2 * static_cast<float>(GetParam().height)};
  }
  // Needs the level to have ended one second earlier, as both callers see to: the first check then
  // falls 2 s after the end and the last one 9 s after it, hence second + 2 in the messages. The
  // button's rectangle is taken once and held against the runner at each step. The 40 pixels added
  // above and below it are half the runner's height, since the measured point is near the middle
  // of the body.
  void ExpectRunnerAtTheSpotThroughTheOrbit(const engine::Rect& button) {
    // The orbit turns the camera all the way round in the seconds after the end.
    for (int second = 0; second < 8; ++second) {
      run_.RunFor(1);
      const engine::Vector2 runner = RunnerOnScreen();
      EXPECT_NEAR(runner.x, Spot().x, 2) << "after " << second + 2 << " s";
      EXPECT_NEAR(runner.y, Spot().y, 2) << "after " << second + 2 << " s";
      // The runner stands about 80 pixels tall.
      EXPECT_FALSE(runner.x > button.x && runner.x < button.xMax() && runner.y > button.y - 40 &&
                   runner.y < button.yMax() + 40)
          << "the runner is behind the button after " << second + 2 << " s";
    }
  }

  testing_support::SceneRun run_;
};

TEST_P(EndFramingTest, DuringTheRunThePictureIsNotSlid) {
  run_.RunFor(1);
  EXPECT_FLOAT_EQ(camera().lensShift.x, 0);
  EXPECT_FLOAT_EQ(camera().lensShift.y, 0);
}

TEST_P(EndFramingTest, TheLossScreenShowsTheRunnerBesideItsButton) {
  // The end is told to the manager directly, so no level has to be played out. The second that
  // follows comes before the button is measured.
  game::Global::gameManager->OnLevelEnd(game::GameEndType::GameOver);
  run_.RunFor(1);
  ExpectRunnerAtTheSpotThroughTheOrbit(
      ButtonRect(*game::Global::screensManager->gameOverScreen->restartButton));
}

TEST_P(EndFramingTest, TheWinScreenShowsTheRunnerBesideItsButton) {
  game::Global::gameManager->OnLevelEnd(game::GameEndType::GameWin);
  run_.RunFor(1);
  ExpectRunnerAtTheSpotThroughTheOrbit(
      ButtonRect(*game::Global::screensManager->gameWinScreen->nextLevelButton));
}

TEST_P(EndFramingTest, AtTheBossTheRunnerAndTheBossAreFramedTogether) {
  run_.RunFor(0.1);
  const engine::Transform& boss =
      game::Global::gameManager->_itemsGenerator->GetComponentInChildren<game::Boss>()->transform();
  engine::Transform& runner = game::Global::gameManager->_player->transform();
  // The runner is put 2 units short of the boss and half a unit to the side, so the middle between
  // the two is clearly a different point from the runner alone.
  runner.SetPosition({0.5f, 0, boss.position().z - 2});
  game::Global::gameManager->OnLevelEnd(game::GameEndType::GameWin);
  run_.RunFor(2);
  // A quarter of the boss's vertical scale serves as the boss's counterpart to the runner's chest,
  // and four times it as the top of the boss: a scale of 4 gives 1 and 4 units.
  const float height = 0.25f * boss.localScale().y;
  const engine::Vector3 middle =
      (runner.position() + engine::Vector3{0, 0.8f, 0} + boss.position() + engine::Vector3{0, height, 0}) *
      0.5f;
  const engine::Vector3 shown = camera().WorldToScreenPoint(middle);
  EXPECT_NEAR(shown.x, Spot().x, 2);
  EXPECT_NEAR(shown.y, Spot().y, 2);
  // The runner's feet and the boss's top are the outer ends of the pair, so with both inside the
  // window neither figure is cut off above or below.
  for (const engine::Vector3 point :
       {runner.position(), boss.position() + engine::Vector3{0, 4 * height, 0}}) {
    const engine::Vector3 pixel = camera().WorldToScreenPoint(point);
    EXPECT_GT(pixel.x, 0);
    EXPECT_LT(pixel.x, static_cast<float>(GetParam().width));
    EXPECT_GT(pixel.y, 0);
    EXPECT_LT(pixel.y, static_cast<float>(GetParam().height));
  }
}

// Three upright and two wide shapes, so both branches of Spot are used. The name joins the sizes
// with an x, as in 540x960, because test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WindowShapes, EndFramingTest,
                         testing::Values(Shape{540, 960}, Shape{412, 915}, Shape{390, 844}, Shape{1366, 768},
                                         Shape{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
