/*
 * Drives the level flow through a FlowFixture, which holds the loaded scene, the settings store
 * and a journal of sounds, and checks what the intro, menu, play, win, loss and settings screens
 * do after clicks and elapsed time. The intro tests follow one timeline from the start click to
 * the moment the menu takes over. The others cover the level label, the binding of buttons, and
 * what next level and restart save before the scene loads again. A reload takes effect one frame
 * after its click, so those tests click, run a frame and then fetch the screens again from
 * flow.objects().
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/managers/PrefsKeys.h"
#include "game/player/GameEndType.h"
#include "game/player/StopMoveType.h"
#include "game/ui/UIScreen.h"
#include "support/FlowFixture.h"
#include "support/ParamName.h"

namespace game {
namespace {

using engine::Vector3;
using testing_support::FlowFixture;

// LEVEL counts from zero, so the 0 here is what the screens show as LEVEL 1.
const FlowFixture::Saved kReturningPlayer = {{PrefsKeys::PREFS_INITED, 1}, {PrefsKeys::MUSIC, 1},
                                             {PrefsKeys::SOUNDS, 1},       {PrefsKeys::VIBRATIONS, 1},
                                             {PrefsKeys::LEVEL, 0},        {PrefsKeys::WEAPON_LEVEL, 0}};

// The copied list already holds LEVEL 0, so the result has two entries for that key. The tests
// rely on the later one winning: AtLevel(6) has to lead to LEVEL 7, not LEVEL 1.
FlowFixture::Saved AtLevel(int level) {
  FlowFixture::Saved saved = kReturningPlayer;
  saved.emplace_back(PrefsKeys::LEVEL, level);
  return saved;
}

bool Shown(const UIScreen& screen) { return screen.gameObject().activeSelf(); }
float Alpha(const UIScreen& screen) { return screen.GetComponent<engine::CanvasGroup>()->alpha(); }

// The boss's animation states as it enters them, in the journal with the sounds.
void JournalBoss(FlowFixture& flow) {
  // The listener sits on the boss of the scene loaded at this moment, so call this after the
  // fixture is built and before the click of interest. One shared journal lets a test check the
  // order of states and sounds against each other.
  flow.objects().boss().animator->onTransition.AddListener(
      [&flow](const std::string& state) { flow.journal().Add("boss " + state); });
}

// --- The intro ------------------------------------------------------------------------------------

TEST(AwakeBossScreenTest, TheStartButtonPlaysTheBossSceneInGameTimeWhileTheIntroFadesButStaysOn) {
  FlowFixture flow(kReturningPlayer);
  JournalBoss(flow);
  const testing_support::FlowObjects& level = flow.objects();
  // Drops whatever was recorded during the load, because the comparisons below expect the exact
  // list of entries.
  flow.journal().Clear();

  FlowFixture::Click(*level.intro().startButton);
  EXPECT_FALSE(level.intro().startButton->enabled());
  // The hit falls between 0.28 s and 0.33 s after the click: the first check finds only the attack
  // state, the second finds the sound as well.
  flow.RunFor(0.28);
  EXPECT_EQ(flow.journal().entries, std::vector<std::string>{"boss Attack"});
  flow.RunFor(0.05);
  EXPECT_EQ(flow.journal().entries, (std::vector<std::string>{"boss Attack", "play Sounds bossHit"}));
  EXPECT_EQ(Alpha(level.intro()), 1);

  // The clock is now at 0.53 s, just after the fade begins; the next step, to 1.03 s, is long
  // enough to finish it.
  flow.RunFor(0.2);
  EXPECT_LT(Alpha(level.intro()), 1) << "the fade-out begins 0.5 s after the click";
  flow.RunFor(0.5);
  EXPECT_EQ(Alpha(level.intro()), 0);
  EXPECT_TRUE(Shown(level.intro())) << "a hidden intro stays on so that its routine goes on";
  EXPECT_EQ(flow.journal().With("play Sounds").size(), 1u);

  // At 1.13 s the routine, still running on the invisible intro, has played its second sound. Only
  // one had been played at 1.03 s, so gameStart lies between the two moments.
  flow.RunFor(0.1);
  EXPECT_EQ(flow.journal().With("play Sounds"),
            (std::vector<std::string>{"play Sounds bossHit", "play Sounds gameStart"}));
}

TEST(AwakeBossScreenTest, TheTimeScaleStretchesTheBossScene) {
  FlowFixture flow(kReturningPlayer);
  // At half speed, 0.5 s of running is 0.25 s of game time, before the hit; 0.2 s more makes 0.35
  // s, after it. A routine counting unscaled time would have played the sound by the first check.
  flow.application().time().SetTimeScale(0.5f);
  FlowFixture::Click(*flow.objects().intro().startButton);
  flow.RunFor(0.5);
  EXPECT_TRUE(flow.journal().With("play Sounds bossHit").empty());
  flow.RunFor(0.2);
  EXPECT_EQ(flow.journal().With("play Sounds bossHit").size(), 1u);
}

TEST(AwakeBossScreenTest, TheCameraTravelsBackToTheRunnerAndOnArrivalTheMenuTakesOver) {
  FlowFixture flow(kReturningPlayer);
  const testing_support::FlowObjects& level = flow.objects();
  FlowFixture::Click(*level.intro().startButton);
  // At 3.9 s after the click the camera is still travelling, and at 4.2 s it has arrived, which
  // pins the change of screens to that short span.
  flow.RunFor(1.1 + 2.8);
  EXPECT_FALSE(Shown(level.menu()));
  EXPECT_EQ(level.mover->StopMoveType(), StopMoveType::AwakeAnim);

  flow.RunFor(0.3);
  EXPECT_TRUE(Shown(level.menu()));
  EXPECT_FALSE(Shown(level.intro()));
  // FingerUp is the state in which the mover accepts input, so this change from AwakeAnim is what
  // lets the player start.
  EXPECT_EQ(level.mover->StopMoveType(), StopMoveType::FingerUp);
  const engine::Transform& camera = level.camera->transform();
  EXPECT_TRUE(engine::ApproxEqual(camera.position(), Vector3{10, 8, -7}, 1e-3f));
  // The difference is taken around the circle, so a yaw reported as 315 degrees counts as -45.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(camera.eulerAngles().y, -45), 0, 1e-2f);
  EXPECT_NEAR(camera.gameObject().GetComponent<engine::Camera>()->fieldOfView, 50, 1e-3f);

  // With the runner put at z = 4 the camera goes from z = -7 to -3, the same 4 units. The frame in
  // between gives the camera time to follow.
  level.player->transform().SetPosition({0, 0, 4});
  flow.Frames(1);
  EXPECT_NEAR(camera.position().z, -3, 1e-3f) << "the camera follows the runner along the road from now on";
}

TEST(AwakeBossScreenTest, OnlyTheFirstClickOnTheStartButtonHasAnEffect) {
  FlowFixture flow(kReturningPlayer);
  JournalBoss(flow);
  FlowFixture::Click(*flow.objects().intro().startButton);
  flow.RunFor(0.1);
  // The first click has disabled the button. The run goes on to 4.6 s, past the camera's arrival,
  // so a second boss scene started here would leave duplicate entries in the journal.
  FlowFixture::Click(*flow.objects().intro().startButton);
  flow.RunFor(4.5);
  EXPECT_EQ(flow.journal().With("boss Attack").size(), 1u);
  EXPECT_EQ(flow.journal().With("play Sounds bossHit").size(), 1u);
  EXPECT_EQ(flow.journal().With("play Sounds gameStart").size(), 1u);
}

// --- Labels ----------------------------------------------------------------------------------------

struct LabelCase {
  // Zero-based, as it is saved.
  int level;
  const char* text;
};

class LevelLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(LevelLabelTest, EveryScreenShowsTheSavedLevelCountedFromOne) {
  FlowFixture flow(AtLevel(GetParam().level));
  const testing_support::FlowObjects& level = flow.objects();
  // The intro is up after the load and already has its text. The other screens fill in their label
  // when shown, hence the loop before their checks.
  EXPECT_EQ(level.intro().levelText->text(), GetParam().text);
  for (UIScreen* screen : std::vector<UIScreen*>{&level.menu(), &level.play(), &level.win(), &level.loss()}) {
    screen->Show(true, {});
  }
  EXPECT_EQ(level.menu().levelText->text(), GetParam().text);
  EXPECT_EQ(level.play().levelText->text(), GetParam().text);
  EXPECT_EQ(level.win().levelText->text(), GetParam().text);
  EXPECT_EQ(level.loss().levelText->text(), GetParam().text);
}

// The extremes require the addition to be done in a type wider than int: the largest int gives
// 2147483648, one past its range. A level of -1 is shown as 0, not raised to 1.
INSTANTIATE_TEST_SUITE_P(Levels, LevelLabelTest,
                         testing::Values(LabelCase{0, "LEVEL 1"}, LabelCase{9, "LEVEL 10"},
                                         LabelCase{41, "LEVEL 42"}, LabelCase{-1, "LEVEL 0"},
                                         LabelCase{std::numeric_limits<int>::max(), "LEVEL 2147483648"},
                                         LabelCase{std::numeric_limits<int>::min(), "LEVEL -2147483647"}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so a minus
                           // sign cannot go into one as it is.
                           return testing_support::SignedName("Level", info.param.level);
                         });

TEST(LevelLabelRefreshTest, ALabelIsRefreshedWhenItsScreenIsShownNotWhileItStaysVisible) {
  FlowFixture flow(kReturningPlayer);
  GameWinScreen& win = flow.objects().win();
  win.Show(true, {});
  // Saving a level leaves the visible text alone. The hide and show below make the screen read the
  // store again, which gives 1 + 1 = 2.
  flow.store().SetInt(PrefsKeys::LEVEL, 1);
  flow.RunFor(0.5);
  EXPECT_EQ(win.levelText->text(), "LEVEL 1") << "the win screen shows the level just won";
  win.Hide(false, {});
  win.Show(false, {});
  EXPECT_EQ(win.levelText->text(), "LEVEL 2");
}

// --- Buttons ---------------------------------------------------------------------------------------

TEST(LevelScreensButtonTest, AScreenBindsItsButtonsOnceAtItsFirstActivation) {
  FlowFixture flow(kReturningPlayer);
  const engine::Button& restart = *flow.objects().loss().restartButton;
  flow.RunFor(0.1);
  EXPECT_EQ(restart.onClick.ListenerCount(), 0u) << "a screen never shown binds nothing";
  // One round could not tell binding once from binding at each showing. With two, a screen that
  // binds each time would end with two listeners, and one click would run the handler twice.
  for (int round = 0; round < 2; ++round) {
    flow.objects().loss().Show(false, {});
    flow.Frames(1);
    flow.objects().loss().Hide(false, {});
  }
  EXPECT_EQ(restart.onClick.ListenerCount(), 1u);
}

TEST(LevelScreensButtonTest, TheNextLevelButtonSavesTheNextLevelAndTheReloadedIntroShowsIt) {
  FlowFixture flow(kReturningPlayer);
  flow.objects().gameManager->OnLevelEnd(GameEndType::GameWin);
  flow.Frames(1);
  // Read after the level has ended, so the difference below comes from the click.
  const int loads = flow.application().loadCount();

  // The click saves at once but reloads in the following frame. That is why the stored level and
  // the menu are checked before the frame and the load count after it.
  FlowFixture::Click(*flow.objects().win().nextLevelButton);
  EXPECT_EQ(flow.Stored(PrefsKeys::LEVEL), 1);
  EXPECT_TRUE(Shown(flow.objects().menu())) << "the menu starts to fade in before the reload";
  flow.Frames(1);

  EXPECT_EQ(flow.application().loadCount(), loads + 1);
  EXPECT_TRUE(Shown(flow.objects().intro()));
  EXPECT_FALSE(Shown(flow.objects().menu()));
  EXPECT_FALSE(Shown(flow.objects().win()));
  EXPECT_EQ(flow.objects().intro().levelText->text(), "LEVEL 2");
}

TEST(LevelScreensButtonTest, TheNextLevelButtonStaysOnTheLastLevelInsteadOfWrapping) {
  // Adding one to this value would overflow a signed int, which is undefined behaviour, so the
  // button has to leave the stored level as it is. The reload still happens and the label shows
  // the same level.
  constexpr int kLast = std::numeric_limits<int>::max();
  FlowFixture flow(AtLevel(kLast));
  flow.objects().gameManager->OnLevelEnd(GameEndType::GameWin);
  flow.Frames(1);

  FlowFixture::Click(*flow.objects().win().nextLevelButton);
  EXPECT_EQ(flow.Stored(PrefsKeys::LEVEL), kLast);
  flow.Frames(1);
  EXPECT_EQ(flow.objects().intro().levelText->text(), "LEVEL 2147483648");
}

struct RestartCase {
  const char* name;
  // True ends the run first, so that the loss screen's button is clicked; false clicks the play
  // screen's button during the run.
  bool afterLoss;
};

class RestartButtonTest : public testing::TestWithParam<RestartCase> {};

TEST_P(RestartButtonTest, ReloadsTheSameLevelWithoutChangingAnythingSaved) {
  FlowFixture flow(AtLevel(6));
  // Playing the intro takes the mover out of AwakeAnim, so finding that state again at the end
  // shows that the reload started the level afresh.
  flow.PlayIntro();
  flow.StartRun();
  const bool lost = GetParam().afterLoss;
  if (lost) flow.objects().gameManager->OnLevelEnd(GameEndType::GameOver);
  flow.Frames(1);
  // A copy of the whole store, taken after a loss has done its own saving, so that a difference
  // later can come only from the restart.
  const auto saved = flow.store().Entries();
  const int loads = flow.application().loadCount();

  FlowFixture::Click(lost ? *flow.objects().loss().restartButton : *flow.objects().play().restartButton);
  flow.Frames(1);

  EXPECT_EQ(flow.application().loadCount(), loads + 1);
  EXPECT_EQ(flow.store().Entries(), saved);
  EXPECT_TRUE(Shown(flow.objects().intro()));
  EXPECT_EQ(flow.objects().intro().levelText->text(), "LEVEL 7");
  EXPECT_EQ(flow.objects().mover->StopMoveType(), StopMoveType::AwakeAnim);
}

INSTANTIATE_TEST_SUITE_P(Screens, RestartButtonTest,
                         testing::Values(RestartCase{"PlayScreen", false}, RestartCase{"LossScreen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SettingsOpenerCase {
  const char* name;
  // False uses the intro, which is up right after the load; true has to play the intro through to
  // reach the menu.
  bool fromMenu;
};

class SettingsOpenerTest : public testing::TestWithParam<SettingsOpenerCase> {};

TEST_P(SettingsOpenerTest, OpensTheSettingsAboveTheScreenAndClosingThemLeavesItAsItWas) {
  FlowFixture flow(kReturningPlayer);
  if (GetParam().fromMenu) flow.PlayIntro();
  const testing_support::FlowObjects& level = flow.objects();
  // The cast gives the conditional operator a common type; the intro and menu screens are
  // different classes, and it could not pick one by itself.
  UIScreen& below = GetParam().fromMenu ? static_cast<UIScreen&>(level.menu()) : level.intro();
  engine::Button& opener = GetParam().fromMenu ? *level.menu().settingsButton : *level.intro().settingsButton;
  const std::string label =
      GetParam().fromMenu ? level.menu().levelText->text() : level.intro().levelText->text();

  FlowFixture::Click(opener);
  // Long enough for the settings to fade in completely, and for the fade-out further down, so both
  // end states can be compared exactly.
  flow.RunFor(0.4);
  EXPECT_EQ(Alpha(level.settings()), 1);
  EXPECT_GT(level.settings().transform().GetSiblingIndex(), below.transform().GetSiblingIndex());

  FlowFixture::Click(*level.settings().closeButton);
  flow.RunFor(0.4);
  EXPECT_FALSE(Shown(level.settings()));
  EXPECT_TRUE(Shown(below));
  EXPECT_EQ(Alpha(below), 1);
  EXPECT_EQ(GetParam().fromMenu ? level.menu().levelText->text() : level.intro().levelText->text(), label);
}

INSTANTIATE_TEST_SUITE_P(Openers, SettingsOpenerTest,
                         testing::Values(SettingsOpenerCase{"Intro", false},
                                         SettingsOpenerCase{"Menu", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
