/*
 * Checks how timed rumble pulses become one list of alternating on and off times in milliseconds,
 * first with hand-made pulses and then with the game's own presets and steady vibration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/sdl/platform/RumblePulse.h"
#include "app/sdl/platform/VibrationPattern.h"

namespace {

using app::RumblePulse;
using app::VibrationPattern;

// A pulse gives its start and length in seconds, then two strengths. The list begins with an on
// time, so a pulse that waits 0.25 s needs a leading 0: {0, 250, 100}. Overlaps join: 0 to 0.2 and
// 0.1 to 0.4 make 400.
TEST(VibrationPattern, TurnsPulsesIntoOnOffMilliseconds) {
  struct Case {
    const char* name;
    std::vector<RumblePulse> pulses;
    std::vector<int> pattern;
  };
  const std::vector<Case> cases{
      {"one pulse", {{0.0, 0.12, 1.0f, 0.6f}}, {120}},
      {"two pulses with a pause", {{0.0, 0.08, 0.3f, 0.7f}, {0.16, 0.08, 0.3f, 0.7f}}, {80, 80, 80}},
      {"a pulse that waits first", {{0.25, 0.1, 0.5f, 0.5f}}, {0, 250, 100}},
      {"overlapping pulses merge", {{0.0, 0.2, 1.0f, 0.0f}, {0.1, 0.3, 0.0f, 1.0f}}, {400}},
      {"out of order", {{0.3, 0.1, 1.0f, 1.0f}, {0.0, 0.1, 1.0f, 1.0f}}, {100, 200, 100}},
      {"a silent pulse is a pause", {{0.0, 0.1, 1.0f, 1.0f}, {0.1, 0.1, 0.0f, 0.0f}, {0.2, 0.1, 1.0f, 1.0f}},
       {100, 100, 100}},
      {"nothing to feel", {{0.0, 0.0, 1.0f, 1.0f}, {0.0, 0.5, 0.0f, 0.0f}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(VibrationPattern(c.pulses), c.pattern) << c.name;
}

TEST(VibrationPattern, PlaysEveryPresetAndASteadyVibration) {
  for (const auto preset : {engine::HapticPreset::HeavyImpact, engine::HapticPreset::SoftImpact,
                            engine::HapticPreset::Success, engine::HapticPreset::Failure}) {
    const std::vector<int> pattern = VibrationPattern(app::PresetPulses(preset));
    ASSERT_FALSE(pattern.empty()) << static_cast<int>(preset);
    // A leading 0 would mean a wait before the first vibration.
    EXPECT_GT(pattern.front(), 0) << "starts vibrating at once";
  }
  EXPECT_EQ(VibrationPattern({app::SteadyPulse(0.5f, 0.5f, 1.5f)}), std::vector<int>{1500});
}

}  // namespace
