/*
 * Checks the rumble patterns as plain numbers, without a controller. The first tests look at the
 * pulses themselves: how strong, long and far apart those of a preset are, and how amplitude and
 * frequency are split between two motors. The others feed preset pulses to a sequence, where Begin
 * returns the pulses due at once and Advance, called with the current time, returns those that
 * have come due since. Times in a pattern count from its beginning, while the clock may start at
 * any value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/desktop/RumbleSequence.h"
#include "app/sdl/platform/RumblePulse.h"

namespace {

using engine::HapticPreset;

float Strength(const app::RumblePulse& pulse) { return std::max(pulse.lowMotor, pulse.highMotor); }

struct PresetCase {
  HapticPreset preset;
  std::size_t pulses;
  float weakest;  // of the strongest motor
  float strongest;
  double shortest;
  double longest;
  // True when the low motor is strictly the stronger one, so equal motors count as false.
  bool lowMotorLeads;
};

class RumblePresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(RumblePresetTest, FeelsLikeItsName) {
  const PresetCase& expected = GetParam();
  const std::vector<app::RumblePulse> pulses = app::PresetPulses(expected.preset);
  ASSERT_EQ(pulses.size(), expected.pulses);
  EXPECT_EQ(pulses.front().start, 0.0) << "the first pulse must not wait";
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    const app::RumblePulse& pulse = pulses[i];
    EXPECT_GE(Strength(pulse), expected.weakest);
    EXPECT_LE(Strength(pulse), expected.strongest);
    EXPECT_GE(pulse.duration, expected.shortest);
    EXPECT_LE(pulse.duration, expected.longest);
    EXPECT_EQ(pulse.lowMotor > pulse.highMotor, expected.lowMotorLeads);
    // A felt gap between pulses, or two pulses would merge into one.
    if (i > 0) {
      EXPECT_GE(pulse.start, pulses[i - 1].start + pulses[i - 1].duration + 0.05);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, RumblePresetTest,
    ::testing::Values(PresetCase{HapticPreset::HeavyImpact, 1, 0.8f, 1.0f, 0.05, 0.2, true},
                      PresetCase{HapticPreset::SoftImpact, 1, 0.1f, 0.4f, 0.03, 0.1, false},
                      PresetCase{HapticPreset::Success, 2, 0.4f, 0.8f, 0.05, 0.12, false},
                      PresetCase{HapticPreset::Failure, 1, 0.5f, 0.9f, 0.4, 0.8, true}));

TEST(SteadyRumbleTest, AmplitudeSetsStrengthAndFrequencyPicksTheMotor) {
  struct Case {
    float amplitude, frequency, low, high;
  };
  // At frequency 0.5 both motors run at full amplitude, and towards either end one of them fades:
  // 0.5 at 0.25 gives 0.5 low and 0.25 high. The last case is out of range and must be held to
  // amplitude 1 at frequency 0.
  for (const Case& c : {Case{1, 0, 1, 0}, Case{1, 1, 0, 1}, Case{0.6f, 0.5f, 0.6f, 0.6f},
                        Case{0.5f, 0.25f, 0.5f, 0.25f}, Case{0, 0.3f, 0, 0}, Case{3, -1, 1, 0}}) {
    const app::RumblePulse pulse = app::SteadyPulse(c.amplitude, c.frequency, 0.4f);
    EXPECT_FLOAT_EQ(pulse.lowMotor, c.low) << c.amplitude << " at " << c.frequency;
    EXPECT_FLOAT_EQ(pulse.highMotor, c.high) << c.amplitude << " at " << c.frequency;
    // The expected value is the float 0.4f widened to double, as passed in; the double 0.4 differs
    // from it by more than this check allows.
    EXPECT_DOUBLE_EQ(pulse.duration, 0.4f);
  }
}

TEST(RumbleSequenceTest, HandsOutEachPulseOnceWhenItsMomentComes) {
  app::RumbleSequence sequence;
  // With nothing begun this only sets the clock, so the pattern below starts at 10.
  EXPECT_TRUE(sequence.Advance(10.0).empty());
  const std::vector<app::RumblePulse> success = app::PresetPulses(HapticPreset::Success);
  EXPECT_EQ(sequence.Begin(success), std::vector{success[0]});
  EXPECT_TRUE(sequence.Advance(10.0 + success[1].start / 2).empty());
  EXPECT_EQ(sequence.Advance(10.0 + success[1].start), std::vector{success[1]});
  EXPECT_TRUE(sequence.Advance(12.0).empty());
}

TEST(RumbleSequenceTest, ANewPatternReplacesTheOneStillRunning) {
  app::RumbleSequence sequence;
  sequence.Advance(3.0);
  sequence.Begin(app::PresetPulses(HapticPreset::Success));
  const std::vector<app::RumblePulse> heavy = app::PresetPulses(HapticPreset::HeavyImpact);
  // The second pulse of the replaced pattern would fall due before 4.0, so the empty result below
  // shows that it was dropped.
  EXPECT_EQ(sequence.Begin(heavy), heavy);
  EXPECT_TRUE(sequence.Advance(4.0).empty());
}

TEST(RumbleSequenceTest, APatternBegunBeforeTheClockRunsIsTimedFromItsFirstTick) {
  app::RumbleSequence sequence;
  const std::vector<app::RumblePulse> success = app::PresetPulses(HapticPreset::Success);
  EXPECT_EQ(sequence.Begin(success).size(), 1u);
  // The first tick sets the start to 50. Counted from zero, the second pulse would be long overdue
  // and come out here.
  EXPECT_TRUE(sequence.Advance(50.0).empty());
  EXPECT_EQ(sequence.Advance(50.0 + success[1].start).size(), 1u);
}

}  // namespace
