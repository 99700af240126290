/*
 * Tests that drive the combo meter with slices and fixed physics ticks and check its level,
 * visibility, colour, counts and reports. A slice adds 0.05; the meter appears at 0.25, enters
 * fire mode at 1, and drains and fades out once it is empty. MeterScene builds the meter with its
 * parts, and its helpers bring it into these phases, while the onFull callback fills the list of
 * reports that the tests read. Expected values are tied to tick counts, so a change to the step,
 * the delay or the fade length shifts them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/anim/ShakeAnim.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/anim/ShortScaleAnimType.h"
#include "game/managers/PrefsKeys.h"
#include "game/ui/gameplay/Attention.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/ComboShowState.h"
#include "support/ParamName.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::Scene;
using testing_support::SceneFixture;
using State = ComboShowState;

// A fade of 0.33 s takes 17 physics ticks, the last one overshooting.
constexpr int kFadeTicks = 17;
// 0.3 s of 0.02 s frames: the drain starts on the tick after.
constexpr int kDelayFrames = 15;
constexpr float kSpend = 0.005f;

// The combo meter with its warning marker, its labels and its bar, initialised by the game
// manager with an onFull that writes down every report. Frames are one physics step long.
class MeterScene {
 public:
  explicit MeterScene(int weaponLevel = 0)
      : fixture_([this](Scene& scene) {
          engine::GameObject& object = scene.CreateObject("Combo");
          object.AddComponent<ShortScaleAnim>();
          combo_ = &object.AddComponent<Combo>();
          engine::GameObject& attention = scene.CreateObject("Attention", &object.transform());
          attention.AddComponent<ShakeAnim>();
          combo_->_attention = &attention.AddComponent<Attention>();
          const auto text = [&](const char* name) {
            return &scene.CreateObject(name, &object.transform()).AddComponent<engine::Text>();
          };
          combo_->_titleText = text("Title");
          combo_->_valueText = text("Value");
          combo_->_moneyText = text("Money");
          combo_->_progressFill =
              &scene.CreateObject("Fill", &object.transform()).AddComponent<engine::Image>();
          // Writes to reports, which is declared ahead of fixture_ and so already exists while the
          // scene is being built.
          combo_->Init([this](bool full) { reports.push_back(full); });
        }) {
    // The level is saved after the scene has been set up, and reports made during setup are then
    // dropped, so a test starts with an empty list.
    fixture_.store().SetInt(PrefsKeys::WEAPON_LEVEL, weaponLevel);
    reports.clear();
  }

  Combo& combo() { return *combo_; }
  float progress() const { return combo_->Progress(); }
  State state() const { return combo_->ComboShowState(); }
  bool shown() const { return combo_->gameObject().activeSelf(); }
  bool warning() const { return combo_->_attention->gameObject().activeSelf(); }
  float fill() const { return combo_->_progressFill->fillAmount(); }
  Color color() const { return combo_->_progressFill->color(); }
  std::string count() const { return combo_->_valueText->text(); }
  std::string coins() const { return combo_->_moneyText->text(); }
  // At 0.02 s a frame is one physics tick, so the frame counts in the tests are tick counts.
  void Frames(int count) { fixture_.Frames(count, 0.02); }

  // The pause follows every slice, the last one included: Slices(19, 5) runs 95 frames, or 1.9 s.
  void Slices(int count, int framesBetween = 0) {
    for (int i = 0; i < count; ++i) {
      combo_->AddProgress();
      Frames(framesBetween);
    }
  }
  // Five slices at once show the meter; it is fully faded in once the fade has run.
  void ShowMeter() {
    Slices(5);
    Frames(kFadeTicks);
  }
  // Twenty slices a tenth of a second apart, never long enough for the drain to start.
  void SliceIntoFire() {
    Slices(19, 5);
    Slices(1);
  }
  // Frames until onFull(false) is reported, at most `limit`.
  int FramesUntilFireEnds(int limit) {
    // Slices outside fire mode leave false reports, and an old one would look like the end of
    // fire.
    reports.clear();
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (!reports.empty() && !reports.back()) return frame;
    }
    // No closing report came within the limit. Frames are counted from 1, so -1 cannot be mistaken
    // for a result.
    return -1;
  }

  std::vector<bool> reports;

 private:
  // Filled in by the scene builder, so it stands before fixture_: its nullptr initialiser must not
  // run after the builder.
  Combo* combo_ = nullptr;
  SceneFixture fixture_;
};

TEST(ComboTest, ALevelStartsHiddenAndTheFirstFourSlicesBuildUpWithoutShowingOrDraining) {
  MeterScene scene;
  EXPECT_FALSE(scene.shown());
  EXPECT_FALSE(scene.warning());
  EXPECT_EQ(scene.count(), "0");

  for (int slice = 1; slice <= 4; ++slice) {
    scene.Slices(1);
    EXPECT_FLOAT_EQ(scene.progress(), 0.05f * static_cast<float>(slice));
    EXPECT_FALSE(scene.shown());
  }
  // 60 frames are 1.2 s, four times the drain delay, so a visible meter would have lost level by
  // now.
  scene.Frames(60);
  EXPECT_FLOAT_EQ(scene.progress(), 0.2f) << "a hidden meter does not drain";
  EXPECT_EQ(scene.state(), State::Hide);
  // Outside fire mode every change reports "not full".
  EXPECT_EQ(scene.reports, std::vector<bool>(4, false));

  // The fifth slice reaches 0.25 and switches the object on at once, while the state waits for the
  // last of the 17 fade ticks.
  scene.Slices(1);
  EXPECT_EQ(scene.progress(), 0.25f);
  EXPECT_TRUE(scene.shown());
  scene.Frames(kFadeTicks - 1);
  EXPECT_EQ(scene.state(), State::Hide) << "the state follows the end of the fade";
  scene.Frames(1);
  EXPECT_EQ(scene.state(), State::Show);
  EXPECT_EQ(scene.color(), Color::white());
}

TEST(ComboTest, AfterASliceTheLevelHoldsForThreeTenthsOfASecondThenDrainsEveryTick) {
  MeterScene scene;
  scene.ShowMeter();
  scene.Slices(1);
  // Read back instead of assumed, so the test does not depend on what was drained during
  // ShowMeter.
  const float sliced = scene.progress();

  scene.Frames(kDelayFrames);
  EXPECT_EQ(scene.progress(), sliced);
  scene.Frames(1);
  EXPECT_FLOAT_EQ(scene.progress(), sliced - kSpend);
  scene.Frames(1);
  EXPECT_FLOAT_EQ(scene.progress(), sliced - 2 * kSpend);
  EXPECT_FLOAT_EQ(scene.fill(), scene.progress());

  // Every slice pauses the drain and restarts the delay.
  scene.Frames(5);
  // The meter is in the middle of draining here, so a level that holds for the next 15 frames
  // shows that the slice restarted the delay.
  scene.Slices(1);
  const float again = scene.progress();
  scene.Frames(kDelayFrames);
  EXPECT_EQ(scene.progress(), again);
}

TEST(ComboTest, AnEmptiedMeterStopsBelowZeroFadesOutAndResetsTheCount) {
  MeterScene scene;
  scene.ShowMeter();
  for (int i = 0; i < 3; ++i) scene.combo().AddComboCount();
  ASSERT_EQ(scene.count(), "3");

  int ticks = 0;
  // The cap ends the loop if the meter stops draining; emptying 0.25 in steps of 0.005 takes about
  // 50 ticks, well below 200.
  while (scene.progress() > 0 && ticks < 200) {
    scene.Frames(1);
    ++ticks;
  }
  const float emptied = scene.progress();
  EXPECT_LE(emptied, 0.0f);
  EXPECT_GT(emptied, -kSpend) << "one step past zero at most";
  EXPECT_EQ(scene.fill(), 0.0f);

  // About 50 drain ticks and 17 fade ticks make 1.34 s, less than the two seconds after which a
  // count lapses by itself. So it is the switching off that resets the 3.
  scene.Frames(kFadeTicks - 1);
  EXPECT_TRUE(scene.shown());
  EXPECT_EQ(scene.count(), "3");
  scene.Frames(1);
  EXPECT_FALSE(scene.shown());
  EXPECT_EQ(scene.state(), State::Hide);
  EXPECT_EQ(scene.count(), "0");
  EXPECT_EQ(scene.progress(), emptied) << "nothing clamps the drained value";

  // The slice builds on the leftover below zero, so the sum can fall slightly short of 0.05.
  scene.Slices(1);
  EXPECT_EQ(scene.progress(), emptied + 0.05f);
}

TEST(ComboTest, TheTwentiethSliceInARowStartsFireModeWhichSlicesCannotChange) {
  MeterScene scene;
  // Nineteen slices make 0.95, one short of full.
  scene.Slices(19, 5);
  EXPECT_EQ(scene.state(), State::Show);
  EXPECT_EQ(scene.reports.back(), false);

  scene.Slices(1);
  EXPECT_EQ(scene.state(), State::Fire);
  EXPECT_TRUE(scene.combo().IsFire());
  EXPECT_EQ(scene.progress(), 1.0f);
  EXPECT_EQ(scene.reports.back(), true);
  EXPECT_EQ(scene.color(), Color::red());

  // At weapon level 0 a fire step is 0.005 / 0.32 = 1/64, exact in binary.
  scene.Frames(3);
  // Three frames cost three steps: fire mode drains from its first tick, without the delay that
  // follows an ordinary slice.
  EXPECT_EQ(scene.progress(), 1.0f - 3.0f / 64.0f);
  scene.reports.clear();
  // In fire mode a slice neither adds level nor reports, and the next frame takes its usual step,
  // so the drain is not paused either.
  scene.Slices(1);
  EXPECT_EQ(scene.progress(), 1.0f - 3.0f / 64.0f);
  EXPECT_TRUE(scene.reports.empty());
  scene.Frames(1);
  EXPECT_EQ(scene.progress(), 1.0f - 4.0f / 64.0f);
}

// A full meter lasts about 64 × (L + 1) physics ticks; slices during fire mode do not stretch it.
// A negative saved level drains as the first weapon: at -1 the divisor would be 0, below it negative.
struct FireLengthCase {
  int weaponLevel;
  // 0.32 * (level + 1), with negative levels taken as 0. Level 5 gives 1.92, a step of 0.005 /
  // 1.92 and so 384 ticks for a full meter.
  float divisor;
  int ticks;

  // GoogleTest finds this through argument-dependent lookup and prints the level when a case
  // fails, instead of the bytes of the struct.
  friend void PrintTo(const FireLengthCase& entry, std::ostream* out) {
    *out << "level " << entry.weaponLevel;
  }
};

class ComboFireLengthTest : public testing::TestWithParam<FireLengthCase> {};

TEST_P(ComboFireLengthTest, LastsLongerAtHigherWeaponLevelsWhateverTheSlicesDo) {
  const FireLengthCase entry = GetParam();
  MeterScene scene(entry.weaponLevel);
  // Despite its name, WeaponLevel() returns the drain divisor: a saved level of 1 gives 0.64.
  EXPECT_FLOAT_EQ(scene.combo().WeaponLevel(), entry.divisor);
  scene.SliceIntoFire();
  const int plain = scene.FramesUntilFireEnds(1000);

  MeterScene sliced(entry.weaponLevel);
  sliced.SliceIntoFire();
  sliced.reports.clear();
  int frames = 0;
  // Counts like FramesUntilFireEnds but adds a slice before every frame. Both counts must agree,
  // which shows that slices do not prolong fire mode.
  while (frames < 1000 && (sliced.reports.empty() || sliced.reports.back())) {
    sliced.Slices(1, 1);
    ++frames;
  }

  // One tick of tolerance, because steps such as 0.005 / 1.92 are not exact in binary and rounding
  // can move the last one.
  EXPECT_NEAR(plain, entry.ticks, 1);
  EXPECT_EQ(frames, plain);
}

INSTANTIATE_TEST_SUITE_P(WeaponLevels, ComboFireLengthTest,
                         testing::Values(FireLengthCase{0, 0.32f, 64}, FireLengthCase{1, 0.64f, 128},
                                         FireLengthCase{5, 1.92f, 384}, FireLengthCase{-1, 0.32f, 64},
                                         FireLengthCase{-2, 0.32f, 64},
                                         FireLengthCase{std::numeric_limits<int>::min(), 0.32f, 64}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so a minus sign has to be spelled another way.
                           return testing_support::SignedName("Level", info.param.weaponLevel);
                         });

TEST(ComboTest, NearTheEndOfFireTheWarningShowsAndAtEmptyTheMeterTurnsWhiteAndFadesOut) {
  MeterScene scene;
  scene.SliceIntoFire();
  while (scene.progress() > 0.2f) scene.Frames(1);
  EXPECT_TRUE(scene.warning());
  EXPECT_EQ(scene.color(), Color::red());

  // From 0.2 at 1/64 per tick about 13 ticks remain, so 100 is ample.
  const int frames = scene.FramesUntilFireEnds(100);
  ASSERT_GT(frames, 0);
  // The ordinary drain may stop just below zero, but the end of fire mode may not.
  EXPECT_EQ(scene.progress(), 0.0f) << "fire mode empties to exactly zero";
  EXPECT_EQ(scene.color(), Color::white());
  EXPECT_EQ(scene.state(), State::Fire) << "until the fade-out has run";

  scene.Frames(kFadeTicks);
  EXPECT_EQ(scene.state(), State::Hide);
  EXPECT_FALSE(scene.shown());
  EXPECT_FALSE(scene.warning());
}

TEST(ComboTest, TheFinishFiresAHiddenMeterAtOnceWithAHalfFirstStep) {
  MeterScene scene;
  scene.Slices(4);
  ASSERT_FALSE(scene.shown());
  scene.reports.clear();

  // Works from any level: 0.2 jumps to 1, and the meter is on and in fire mode without waiting for
  // a fade.
  scene.combo().SetFinishFire();
  EXPECT_TRUE(scene.shown());
  EXPECT_EQ(scene.state(), State::Fire);
  EXPECT_EQ(scene.progress(), 1.0f);
  EXPECT_EQ(scene.color(), Color::red());
  EXPECT_EQ(scene.reports, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(scene.fill(), 0.2f) << "the bar follows at the next drain step";

  scene.Frames(1);
  // The first step is 0.0025 / 0.32 = 1/128, half of the usual 1/64 that follows on the next tick.
  EXPECT_EQ(scene.progress(), 1.0f - 0.0025f / 0.32f);
  EXPECT_EQ(scene.fill(), scene.progress());
  scene.Frames(1);
  EXPECT_EQ(scene.progress(), 1.0f - 0.0025f / 0.32f - 1.0f / 64.0f);
}

// The fader does not stop a fade-out for a show: the meter goes off in fire mode and, off,
// it no longer drains.
TEST(ComboTest, TheFinishDuringAFadeOutLeavesTheMeterOffInFireModeWithoutDraining) {
  MeterScene scene;
  scene.ShowMeter();
  while (scene.progress() > 0) scene.Frames(1);
  // Five ticks into the fade-out of 17, so the meter is still on when the finish arrives.
  scene.Frames(5);
  ASSERT_TRUE(scene.shown());

  scene.combo().SetFinishFire();
  scene.Frames(kFadeTicks);
  EXPECT_FALSE(scene.shown());
  EXPECT_EQ(scene.state(), State::Fire);
  const float left = scene.progress();
  // At most 17 steps of 1/64 can have gone before the meter went off, which leaves more than 0.73.
  EXPECT_GT(left, 0.5f);
  scene.Frames(200);
  EXPECT_EQ(scene.progress(), left);
  EXPECT_TRUE(scene.combo().IsFire());
}

TEST(ComboTest, TheComboCountFallsBackTwoSecondsAfterTheLatestInOrderSlice) {
  // A long fire mode keeps the meter on for the whole test.
  MeterScene scene(5);
  // At level 5 fire mode lasts about 384 ticks, or 7.68 s, far longer than the 150 frames run
  // below.
  scene.combo().SetFinishFire();
  scene.combo().AddComboCount();
  scene.Frames(50);
  scene.combo().AddComboCount();
  EXPECT_EQ(scene.count(), "2");

  // The first count alone would have lapsed 50 frames from here. Lasting 99 frames and falling on
  // the 100th, at 2 s, shows that the second count restarted the timer.
  scene.Frames(99);
  EXPECT_EQ(scene.count(), "2");
  scene.Frames(1);
  EXPECT_EQ(scene.count(), "0");

  scene.combo().AddComboCount();
  scene.combo().RemoveComboCount();
  EXPECT_EQ(scene.count(), "0") << "an out-of-order slice resets at once";

  // Coins are summed, 1 + 2 = 3, not replaced by the latest amount.
  scene.combo().AddCoinsCount(1);
  scene.combo().AddCoinsCount(2);
  EXPECT_EQ(scene.coins(), "3");
}

TEST(ComboTest, SwitchingTheMeterOffKeepsACountOfFiveOrMore) {
  for (const auto& [added, left] : {std::pair{4, "0"}, std::pair{5, "5"}}) {
    SCOPED_TRACE(added);
    MeterScene scene;
    scene.combo().SetFinishFire();
    for (int i = 0; i < added; ++i) scene.combo().AddComboCount();
    // Fire mode takes about 64 ticks and the fade 17, together 1.62 s. That is under the
    // two-second timer, so the outcome depends on the switching off: 4 is reset and 5 is kept.
    ASSERT_GT(scene.FramesUntilFireEnds(100), 0);
    scene.Frames(kFadeTicks);
    ASSERT_FALSE(scene.shown());
    EXPECT_EQ(scene.count(), left);

    // Off, the meter runs no timer: the count stays.
    scene.Frames(150);
    EXPECT_EQ(scene.count(), left);
  }
}

}  // namespace
}  // namespace game
