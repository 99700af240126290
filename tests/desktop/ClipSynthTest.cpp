/*
 * Turns clips into 16-bit samples with app::SynthesizeClip and judges them by measurement, with no
 * stored recordings. Peak serves for level and clicks, Rms for gaps, and Fingerprint with Distance
 * for how alike two clips sound. The parameterized test takes its clips from app::GameClips, so a
 * clip added there is covered without a change here. The plain tests compare clips with each
 * other, follow the music across its loop point and try names such as "whistle".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/sdl/audio/ClipSynth.h"
#include "app/sdl/run/GameClips.h"

namespace {

constexpr int kRate = 44100;
using Samples = std::vector<std::int16_t>;

// The result is an int because the magnitude of -32768 does not fit in 16 bits. The caller keeps
// first + count within the samples; a count of 0 gives 0.
int Peak(const Samples& samples, std::size_t first, std::size_t count) {
  int peak = 0;
  for (std::size_t i = first; i < first + count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

// The count must not be 0, which would divide zero by zero and give NaN.
double Rms(const Samples& samples, std::size_t first, std::size_t count) {
  double sum = 0;
  for (std::size_t i = first; i < first + count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(count));
}

// A cheap picture of a sound: loudness and zero-crossing rate in each eighth of its length, each
// scaled to the clip's own loudest and busiest slice so that only the shape counts.
std::vector<double> Fingerprint(const Samples& samples) {
  constexpr std::size_t kSlices = 8;
  // Whole-number division leaves up to seven samples at the end out of the picture. A clip needs
  // at least eight samples, or the slices are empty.
  const std::size_t size = samples.size() / kSlices;
  std::array<double, kSlices> loudness{}, crossings{};
  for (std::size_t s = 0; s < kSlices; ++s) {
    loudness[s] = Rms(samples, s * size, size);
    // Starting one past the slice's first sample keeps each compared pair inside the slice. Zero
    // counts as positive.
    for (std::size_t i = s * size + 1; i < (s + 1) * size; ++i) {
      if ((samples[i - 1] < 0) != (samples[i] < 0)) crossings[s] += 1;
    }
    crossings[s] /= static_cast<double>(size);
  }
  const double loudest = *std::max_element(loudness.begin(), loudness.end());
  std::vector<double> print;
  for (std::size_t s = 0; s < kSlices; ++s) {
    // Loudness is relative to the loudest slice, while crossings get a fixed factor: a 1000 Hz
    // tone crosses 2000 times a second, about 0.045 a sample, which becomes 0.9. A silent clip
    // divides by zero here, and the NaN fails the distance check.
    print.push_back(loudness[s] / loudest);
    // Crossings per sample are small numbers; weigh them like the loudness.
    print.push_back(crossings[s] * 20);
  }
  return print;
}

// Both prints must be equally long, as only the first one's size is used; Fingerprint gives 16
// values each time.
double Distance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum);
}

// A game clip as a test parameter, printed by its name.
struct GameClip {
  engine::AudioClip clip;
  friend void PrintTo(const GameClip& game, std::ostream* out) { *out << game.clip.name; }
};

std::vector<GameClip> EveryGameClip() {
  std::vector<GameClip> clips;
  for (const engine::AudioClip& clip : app::GameClips()) clips.push_back({clip});
  return clips;
}

class GameClipSynthTest : public ::testing::TestWithParam<GameClip> {};

TEST_P(GameClipSynthTest, IsAnAudibleClickFreeSoundOfTheClipsLength) {
  const engine::AudioClip& clip = GetParam().clip;
  const Samples samples = app::SynthesizeClip(clip, kRate);
  const double wanted = clip.lengthSeconds * kRate;
  // One sample of slack allows for rounding the length. The test stops here on a mismatch, before
  // it reads the first and last samples.
  ASSERT_NEAR(static_cast<double>(samples.size()), wanted, 1.0);

  const int peak = Peak(samples, 0, samples.size());
  EXPECT_GT(peak, 32767 / 4) << "too quiet";
  EXPECT_LT(peak, 32767) << "reaches full scale";

  EXPECT_LT(std::abs(int{samples.front()}), 330);
  EXPECT_LT(std::abs(int{samples.back()}), 330);
  // Half a millisecond at each end stays well under the peak: a step there would click.
  const std::size_t edge = kRate / 2000;
  EXPECT_LT(Peak(samples, 0, edge), peak / 5);
  EXPECT_LT(Peak(samples, samples.size() - edge, edge), peak / 5);
}

INSTANTIATE_TEST_SUITE_P(EveryGameClip, GameClipSynthTest, ::testing::ValuesIn(EveryGameClip()),
                         [](const ::testing::TestParamInfo<GameClip>& info) {
                           std::string name = info.param.clip.name;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "fire-music" becomes "fire_music".
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(ClipSynthTest, EveryGameClipSoundsDifferent) {
  const std::vector<engine::AudioClip> clips = app::GameClips();
  std::vector<std::vector<double>> prints;
  for (const engine::AudioClip& clip : clips) prints.push_back(Fingerprint(app::SynthesizeClip(clip, kRate)));
  for (std::size_t a = 0; a < clips.size(); ++a) {
    for (std::size_t b = a + 1; b < clips.size(); ++b) {
      EXPECT_GT(Distance(prints[a], prints[b]), 0.3) << clips[a].name << " sounds like " << clips[b].name;
    }
  }
}

TEST(ClipSynthTest, FireMusicLoopsWithoutASeam) {
  const Samples music = app::SynthesizeClip({"fire-music", 8.0f}, kRate);
  ASSERT_EQ(music.size(), std::size_t{8 * kRate});
  // 330 is about 1% of full scale, the largest step allowed from the last sample back to the
  // first.
  EXPECT_LT(std::abs(int{music.back()} - int{music.front()}), 330);

  // The loop keeps playing through its join as it does through any other bar line: no dip.
  const std::size_t half = kRate / 8;
  // Puts the last eighth of a second before the first, 5512 samples each, in the order a looping
  // player meets them.
  const Samples joined = [&] {
    Samples around(music.end() - static_cast<std::ptrdiff_t>(half), music.end());
    around.insert(around.end(), music.begin(), music.begin() + static_cast<std::ptrdiff_t>(half));
    return around;
  }();
  const double atJoin = Rms(joined, 0, joined.size());
  for (std::size_t bar = 1; bar < 4; ++bar) {
    // Bar lines are taken every two seconds, and the windows are centred on 2, 4 and 6 s with the
    // same width as the join.
    EXPECT_GT(atJoin, 0.5 * Rms(music, bar * 2 * kRate - half, 2 * half)) << "bar " << bar;
  }
  for (std::size_t second = 0; second < 8; ++second) {
    EXPECT_GT(Rms(music, second * kRate, kRate), 1000) << "silent around second " << second;
  }
}

TEST(ClipSynthTest, AnUnknownNameGetsARepeatableBlipOfItsOwn) {
  const engine::AudioClip whistle{"whistle", 0.33f};
  const Samples first = app::SynthesizeClip(whistle, kRate);
  EXPECT_EQ(first, app::SynthesizeClip(whistle, kRate));
  ASSERT_NEAR(static_cast<double>(first.size()), 0.33 * kRate, 1.0);
  EXPECT_GT(Peak(first, 0, first.size()), 32767 / 8);
  EXPECT_LT(std::abs(int{first.back()}), 330);

  const Samples other = app::SynthesizeClip({"chime", 0.33f}, kRate);
  // Both clips last 0.33 s, so only the name can make them differ.
  EXPECT_NE(Fingerprint(first), Fingerprint(other));
  EXPECT_TRUE(app::SynthesizeClip({"nothing", 0.0f}, kRate).empty());
}

}  // namespace
