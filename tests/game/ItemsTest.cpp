/*
 * Checks ingredients, finishes, bosses and vibration patterns one behaviour at a time. A test
 * builds a LevelFixture with the parts it needs, acts on one component, then moves the game on
 * with Frames or RunFor where the result takes time, as with removal, animation states and timed
 * bursts. Sounds and vibrations go to recording backends, so they are compared as lists of calls.
 * Saved switches and the time scale are set before the action that depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/RecordingHaptics.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;
using testing_support::LevelFixture;

// The body colour a boss takes on when it dies, whatever colour Init gave it.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// --- Ingredients -------------------------------------------------------------------------------

TEST(IngredientTest, ActivateObjectShowsOnlyTheLookAtItsIndex) {
  struct Case {
    int index;
    std::optional<int> shown;
  };
  // With five looks, 4 is the last valid index; 7 and -1 lie outside and must leave them all
  // hidden.
  for (const Case entry :
       {Case{2, 2}, Case{0, 0}, Case{4, 4}, Case{7, std::nullopt}, Case{-1, std::nullopt}}) {
    LevelFixture level({.ingredientLooks = 5});
    Ingredient& ingredient = level.PlaceIngredient();

    ingredient.ActivateObject(entry.index);

    for (std::size_t i = 0; i < ingredient._objectsList.size(); ++i) {
      // An empty optional equals no int, so the out-of-range cases expect false for each look.
      EXPECT_EQ(ingredient._objectsList[i]->activeSelf(), entry.shown == static_cast<int>(i))
          << "index " << entry.index << ", look " << i;
    }
  }
}

TEST(IngredientTest, ASliceRemovesTheModelAtOnceAndTheIngredientTwoSecondsLater) {
  LevelFixture level;
  Ingredient& ingredient = level.PlaceIngredient();
  engine::GameObject& object = ingredient.gameObject();
  engine::ParticleSystem& burst = *ingredient._destroyParticelSystem;
  ASSERT_FALSE(burst.isPlaying());

  ingredient.Destroy();
  EXPECT_TRUE(burst.isPlaying());
  // Removal is looked for after a frame has run, not straight after the call.
  level.game().Frames(1);

  EXPECT_EQ(level.scene().Find("Model"), nullptr);
  EXPECT_EQ(level.scene().Find("Ingredient"), &object);
  // Touched again before it goes: nothing more happens, and nothing freed is touched.
  burst.Stop();
  ingredient.Destroy();
  EXPECT_FALSE(burst.isPlaying());
  // One frame plus 1.9 s stays short of the two seconds, and the 0.15 s that follow pass them.
  level.game().RunFor(1.9);
  EXPECT_EQ(level.scene().Find("Ingredient"), &object);
  level.game().RunFor(0.15);
  EXPECT_EQ(level.scene().Find("Ingredient"), nullptr);
}

// --- Finish ------------------------------------------------------------------------------------

TEST(FinishTest, APlacedFinishIsKnownToItsOwnTriggerAndStandsStill) {
  LevelFixture level;
  level.Generate();

  const std::vector<Finish*> finishes = level.PlacedOf<Finish>();
  ASSERT_EQ(finishes.size(), 1u);
  const Finish& finish = *finishes.front();
  EXPECT_EQ(finish._finishTrigger->Finish(), &finish);
  // The trigger sits on a direct child, not on the finish object itself.
  EXPECT_EQ(&finish._finishTrigger->gameObject().transform().parent()->gameObject(), &finish.gameObject());

  const Vector3 placed = finish.transform().position();
  level.game().RunFor(1);
  EXPECT_EQ(finish.transform().position(), placed);
  EXPECT_FLOAT_EQ(placed.z, 210);
}

TEST(FinishTest, AMovingTargetSwingsAcrossTheRoadFromTheLevelsStart) {
  LevelFixture level({.finish = LevelFixture::FinishKind::Target});
  level.Generate();

  const std::vector<TargetFinish*> targets = level.PlacedOf<TargetFinish>();
  ASSERT_EQ(targets.size(), 1u);
  TargetFinish& target = *targets.front();
  // The ends of the swing come from where the target was placed: they keep the z of the finish
  // row, 210, and x runs from 1.5 to -1.5.
  EXPECT_EQ(target._moveAnim->startPos, Vector3(1.5f, 0, 210));
  EXPECT_EQ(target._moveAnim->endPos, Vector3(-1.5f, 0, 210));
  ASSERT_EQ(target._finishTargetCirclesList.size(), static_cast<std::size_t>(LevelFixture::kRingCount));
  for (const FinishTargetCircle* ring : target._finishTargetCirclesList) {
    EXPECT_EQ(ring->TargetFinish(), &target);
    EXPECT_EQ(&ring->transform().parent()->gameObject(), &target.gameObject());
  }

  struct Point {
    double seconds;
    float x;
  };
  // 0.25 units a second over 3 units: across in 12 s and back in 24.
  for (const Point point : {Point{0.05, 1.5f}, Point{6, 0}, Point{12, -1.5f}, Point{18, 0}}) {
    // RunFor takes a duration, so the time already spent is subtracted; rounding to whole frames
    // then does not add up from point to point.
    level.game().RunFor(point.seconds - level.game().time().realSeconds());
    const Vector3 position = target.transform().position();
    // At 0.25 units a second, 0.02 is 0.08 s of travel, which leaves room for a few frames of
    // rounding.
    EXPECT_NEAR(position.x, point.x, 0.02f) << "at " << point.seconds << " s";
    EXPECT_FLOAT_EQ(position.z, 210);
  }
}

TEST(FinishTest, TheTargetStopsWhereItIsAndRestartsFromItsStart) {
  LevelFixture level({.finish = LevelFixture::FinishKind::Target});
  level.Generate();
  TargetFinish& target = *level.PlacedOf<TargetFinish>().front();
  // Four seconds at 0.25 units a second bring the target from 1.5 to about 0.5. The check against
  // 1.0 below shows that it had really moved before it was stopped.
  level.game().RunFor(4);

  target.StopAnim();
  const float stoppedAt = target.transform().position().x;
  level.game().RunFor(2);
  EXPECT_FLOAT_EQ(target.transform().position().x, stoppedAt);
  EXPECT_LT(stoppedAt, 1.0f);

  target.StartAnim();
  level.game().Frames(1);
  // One frame after the restart it has moved only a few thousandths from 1.5; resuming from the
  // stop would leave it near 0.5.
  EXPECT_NEAR(target.transform().position().x, 1.5f, 0.01f);
}

// --- Boss --------------------------------------------------------------------------------------

TEST(BossTest, DeathCountsTheBossTurnsItGreyAndPlaysTheDeath) {
  LevelFixture level;
  Boss& boss = level.PlaceBoss();
  int fights = 0;
  boss.Init({0, 0, 1, 1}, [&fights] { ++fights; });

  boss.Death();
  // The callback and the grey colour are due within the call itself, while the animator gets a
  // frame to enter its new state.
  EXPECT_EQ(fights, 1);
  EXPECT_EQ(LevelFixture::BodyColor(boss), kGrey);
  level.game().Frames(1);
  EXPECT_EQ(boss.animator->currentState(), "Death");
}

TEST(BossTest, HitMakesTheBossAttack) {
  LevelFixture level;
  Boss& boss = level.PlaceBoss();
  // The animator gets a frame to settle in Idle, so that the later Attack can only come from the
  // hit.
  level.game().Frames(1);
  ASSERT_EQ(boss.animator->currentState(), "Idle");

  boss.Hit();
  level.game().Frames(1);
  EXPECT_EQ(boss.animator->currentState(), "Attack");
}

TEST(BossTest, ABossWithoutAFightCallbackStillDies) {
  LevelFixture level;
  Boss& boss = level.PlaceBoss();
  boss.Init(Color::red(), {});

  boss.Death();
  // The grey body shows that the death went through in spite of the missing callback.
  EXPECT_EQ(LevelFixture::BodyColor(boss), kGrey);
}

TEST(BossTest, ColouringOneBossLeavesTheTemplateAndEveryOtherBossAlone) {
  LevelFixture level;
  Boss& first = level.PlaceBoss();
  Boss& second = level.PlaceBoss();

  first.Init(Color::blue(), {});
  second.Init(Color::green(), {});

  // Read after both Init calls: if the two bosses shared one material, the second colour would
  // have replaced the first.
  EXPECT_EQ(LevelFixture::BodyColor(first), Color::blue());
  EXPECT_EQ(LevelFixture::BodyColor(second), Color::green());
  // A cast to a reference throws if the first prefab is not a Boss, so a wrong set-up cannot pass
  // unnoticed.
  const Boss& original = dynamic_cast<const Boss&>(*level.prefabs().bossesPrefabsList.front());
  EXPECT_EQ(original.bossTrigger->_bossRenderer->sharedMaterial()->color, Color::white());
  EXPECT_EQ(first.bossTrigger->Boss(), &first);
}

// Game seconds, from the call, at which each burst of the boss started playing.
std::vector<double> ConfettiTimes(LevelFixture& level, Boss& boss, double seconds) {
  // A value of -1 marks a burst that has not been seen playing yet.
  std::vector<double> started(boss._confettiesList.size(), -1);
  const double from = level.game().time().gameSeconds();
  auto note = [&] {
    for (std::size_t i = 0; i < started.size(); ++i) {
      if (started[i] < 0 && boss._confettiesList[i]->isPlaying())
        started[i] = level.game().time().gameSeconds() - from;
    }
  };
  boss.PlayConfetties();
  // The first burst starts inside the call, before a frame has run, so it is noted at 0.
  note();
  // Measured in game seconds, so at half speed twice as many frames run. The time scale must be
  // above zero, or the loop would not end.
  while (level.game().time().gameSeconds() - from < seconds) {
    level.game().Frames(1);
    note();
  }
  return started;
}

// The bursts keep game time, so a slowed game spaces them out in real time.
TEST(BossTest, ConfettiBurstsGoOffHalfASecondApartEachWithItsSoundWhateverTheSoundsSwitch) {
  struct Case {
    int vibrations;
    std::size_t haptics;
    float timeScale;
  };
  for (const Case entry : {Case{1, 4, 1}, Case{0, 0, 0.5f}}) {
    SCOPED_TRACE(entry.vibrations);
    LevelFixture level({.confetti = 4});
    // Sounds are switched off on purpose: the four confetti sounds are expected all the same,
    // while the vibrations follow their own switch.
    level.store().SetInt(PrefsKeys::SOUNDS, 0);
    level.store().SetInt(PrefsKeys::VIBRATIONS, entry.vibrations);
    level.game().time().SetTimeScale(entry.timeScale);
    Boss& boss = level.PlaceBoss();

    // 1.9 s lies after the last burst at 1.5 and before the last routine ends at 2.0, so both can
    // be checked.
    const std::vector<double> times = ConfettiTimes(level, boss, 1.9);

    const double expected[] = {0, 0.5, 1.0, 1.5};
    ASSERT_EQ(times.size(), 4u);
    // Bursts are looked for once per frame, so one may be noted up to a frame late.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 1.0 / 60 + 1e-6) << i;
    ASSERT_EQ(level.audio().calls().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(level.audio().calls()[i].source, "Confetti " + std::to_string(i));
    }
    ASSERT_EQ(level.haptics().calls().size(), entry.haptics);
    for (const engine::HapticCall& call : level.haptics().calls()) {
      EXPECT_EQ(call, engine::HapticCall(engine::HapticPreset::SoftImpact));
    }
    // The last routine still waits out its half second after the last burst.
    EXPECT_EQ(level.scene().routines().PendingCount(), 1u);
    // RunFor counts real time: 0.2 game seconds take 0.4 real ones at half speed, which carries
    // the game from 1.9 past 2.0.
    level.game().RunFor(0.2 / entry.timeScale);
    EXPECT_EQ(level.scene().routines().PendingCount(), 0u);
  }
}

// --- Vibrations --------------------------------------------------------------------------------

TEST(VibrationsManagerTest, TheSwitchGatesEveryPatternAndTheHitAmplitudeIsClamped) {
  using engine::ConstantHaptic;
  using engine::HapticCall;
  using engine::HapticPreset;
  struct Case {
    int vibrations;
    std::vector<HapticCall> calls;
  };
  // Hit amplitudes are held between 0.1 and 2, so 0 becomes 0.1, 5 becomes 2 and 0.7 passes
  // unchanged. The entries stand in the order of the calls below, as the whole list is compared.
  const std::vector<HapticCall> all = {ConstantHaptic{0.1f, 0, 0.01f}, ConstantHaptic{2.0f, 0, 0.01f},
                                       ConstantHaptic{0.7f, 0, 0.01f}, HapticPreset::HeavyImpact,
                                       HapticPreset::Failure,          HapticPreset::Success,
                                       HapticPreset::SoftImpact};
  // Being non-zero is not enough to switch vibrations on: a stored 2 is as silent as 0.
  for (const Case& entry : {Case{1, all}, Case{0, {}}, Case{2, {}}}) {
    SCOPED_TRACE(entry.vibrations);
    LevelFixture level;
    level.store().SetInt(PrefsKeys::VIBRATIONS, entry.vibrations);
    VibrationsManager& vibrations = *Global::vibrationsManager;

    vibrations.PlayHitVibration(0);
    vibrations.PlayHitVibration(5);
    vibrations.PlayHitVibration(0.7f);
    vibrations.PlayWallHitVibration();
    vibrations.PlayGameOverVibration();
    vibrations.PlayEpicNotificationVibration();
    vibrations.PlayConfettiVibration();

    EXPECT_EQ(level.haptics().calls(), entry.calls);
  }
}

}  // namespace
}  // namespace game
