// What the play screen shows over a run in the whole level scene: each coin a slice earns pops up
// over the runner and flies to the meter's coin, and fire mode's start and every tenth slice in
// a row are told for a moment, low on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/managers/GameManager.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/ui/gameplay/CoinPopups.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/RunAnnouncer.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "support/SceneRun.h"

namespace {

// Each test builds one of these, so a run starts afresh with no coins or slices carried over from
// another test; SceneRun supplies the scene and the clock that RunFor moves on.
class PlayingLevel : public testing_support::SceneRun {
 public:
  // Started as a player starts, the finger lifted as soon as the camera is behind the runner.
  PlayingLevel() {
    engine::EventSystem& events = engine::EventSystem::Of(scene());
    const engine::Vector2 start =
        *engine::ScreenCenter(game::Global::screensManager->awakeBossScreen->startButton->gameObject());
    events.PointerDown(0, start);
    events.PointerUp(0, start);
    // The wait has to outlast the opening before the road is touched. The second press is then
    // held for 1.1 seconds, and the last 0.1 gives the scene time to act on the release.
    RunFor(4.5);
    const engine::Vector2 road{270, 480};
    events.PointerDown(0, road);
    RunFor(1.1);
    events.PointerUp(0, road);
    RunFor(0.1);
  }
  game::Combo& combo() { return *game::Global::gameManager->_combo; }
  game::GamePlayScreen& playScreen() { return *game::Global::screensManager->gamePlayScreen; }
  // The labels and pictures of the play screen that are on, by their object's name.
  std::vector<engine::Graphic*> Shown(const std::string& prefix) {
    std::vector<engine::Graphic*> shown;
    // Called without the flag that would include inactive objects, so an empty result means that
    // nothing of that name is showing. Matching by prefix lets one call gather a family, such as
    // the four "glow-" edges.
    for (engine::Graphic* graphic : playScreen().gameObject().GetComponentsInChildren<engine::Graphic>()) {
      if (graphic->gameObject().name().starts_with(prefix)) shown.push_back(graphic);
    }
    return shown;
  }
};

// Screen heights grow upwards here, so a larger result is higher in the window.
float ScreenY(const engine::Graphic& graphic) { return graphic.rectTransform()->ScreenRect().center().y; }

TEST(RunCheers, ACoinEarnedRisesOverTheRunnerAndFliesToTheMetersCoin) {
  PlayingLevel level;
  EXPECT_TRUE(level.Shown("coin label").empty());
  level.combo().AddCoinsCount(1);
  // One frame at 60 a second, enough for the popup to appear and be placed before it is looked up.
  level.RunFor(1.0 / 60);
  const std::vector<engine::Graphic*> labels = level.Shown("coin label");
  const std::vector<engine::Graphic*> coins = level.Shown("flying coin");
  ASSERT_EQ(labels.size(), 1u);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(dynamic_cast<engine::Text*>(labels.front())->text(), "+1");
  const engine::Camera& camera = *engine::Camera::main(level.scene());
  // The runner's world position is projected to pixels, so that it can be compared with the
  // label's rectangle on the screen.
  const float feet = camera.WorldToScreenPoint(game::Global::gameManager->_player->transform().position()).y;
  EXPECT_GT(ScreenY(*labels.front()), feet) << "over the runner";

  const float start = ScreenY(*coins.front());
  // The pointers gathered above are used again after this step, so it has to end while the popup
  // still lives: 0.9 of the flight now and 0.2 more below make 1.1, just past its end.
  level.RunFor(game::CoinPopups::kFlightSeconds * 0.9);
  EXPECT_GT(ScreenY(*labels.front()), start) << "the label rises";
  EXPECT_LT(ScreenY(*coins.front()), start) << "the coin goes down to the meter";
  level.RunFor(game::CoinPopups::kFlightSeconds * 0.2);
  EXPECT_TRUE(level.Shown("coin label").empty());
  EXPECT_TRUE(level.Shown("flying coin").empty());
}

TEST(RunCheers, TwoSlicesInARowShowTwoPopupsAtOnce) {
  PlayingLevel level;
  level.combo().AddCoinsCount(1);
  // Short enough that the first popup is still flying when the second coin is earned; both must
  // then be counted.
  level.RunFor(0.1);
  level.combo().AddCoinsCount(1);
  level.RunFor(1.0 / 60);
  EXPECT_EQ(level.Shown("coin label").size(), 2u);
  EXPECT_EQ(level.Shown("flying coin").size(), 2u);
}

// No banner reads as an empty text, so the tests can compare silence and news in the same way.
std::string Banner(PlayingLevel& level) {
  const std::vector<engine::Graphic*> shown = level.Shown("announcement");
  return shown.empty() ? "" : dynamic_cast<engine::Text*>(shown.front())->text();
}

TEST(RunCheers, FireModesStartIsToldWithAFlashOfTheEdgesForAMoment) {
  PlayingLevel level;
  level.combo().SetFinishFire();
  level.RunFor(1.0 / 60);
  EXPECT_EQ(Banner(level), "FIRE MODE!");
  EXPECT_EQ(level.Shown("glow-").size(), 4u) << "along the four edges";
  level.RunFor(game::RunAnnouncer::kShowSeconds);
  EXPECT_EQ(Banner(level), "");
  EXPECT_TRUE(level.Shown("glow-").empty());
  // Fire mode has not ended since the first call, so this repeats a state and does not start one.
  level.combo().SetFinishFire();
  level.RunFor(1.0 / 60);
  EXPECT_EQ(Banner(level), "") << "fire mode going on is no news";
}

TEST(RunCheers, EveryTenthSliceInARowIsTold) {
  PlayingLevel level;
  const struct {
    int slices;
    const char* told;
  } cases[] = {{9, ""}, {1, "COMBO x10!"}, {9, ""}, {1, "COMBO x20!"}};
  // The count runs on through the cases: they end at 9, 10, 19 and 20 slices, and only the second
  // and fourth reach a multiple of ten.
  for (const auto& c : cases) {
    for (int i = 0; i < c.slices; ++i) level.combo().AddComboCount();
    level.RunFor(1.0 / 60);
    EXPECT_EQ(Banner(level), c.told);
    // Waits until the banner is gone, or the next case would read this one's text. The combo has
    // to outlive the wait for the third case to go on from 10.
    level.RunFor(game::RunAnnouncer::kShowSeconds);
  }
}

}  // namespace
