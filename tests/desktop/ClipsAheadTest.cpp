#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl/audio/ClipSynth.h"
#include "app/sdl/audio/ClipsAhead.h"
#include "app/sdl/audio/MixerChunk.h"

namespace {

constexpr int kRate = 22050;
constexpr int kStereo = 2;

std::vector<std::int16_t> MadeOnTheSpot(const engine::AudioClip& clip) {
  return app::MixerFrames(app::SynthesizeClip(clip, kRate), kStereo);
}

// When the worker starts: before the first clip is taken, after it, or never (the platform has no
// threads, or the run ends first).
enum class Start { First, AfterOneTaken, Never };

// Whether the worker got to a clip first or not, every clip comes out whole and the same.
TEST(ClipsAheadTest, EveryClipIsHandedOverWholeWhetherReadyOrNot) {
  const std::vector<engine::AudioClip> clips{{"fire-music", 4.0f}, {"hit", 0.3f}, {"coin", 0.4f}};
  for (const Start start : {Start::First, Start::AfterOneTaken, Start::Never}) {
    SCOPED_TRACE(static_cast<int>(start));
    app::ClipsAhead ahead(clips, kRate, kStereo);
    if (start == Start::First) ahead.Start();
    // The music first: the worker is at it or has not started it; the last one may well be ready.
    for (const engine::AudioClip& clip : {clips[0], clips[2], clips[1]}) {
      SCOPED_TRACE(clip.name);
      const std::vector<std::int16_t> frames = ahead.Take(clip);
      if (start == Start::AfterOneTaken) ahead.Start();
      ASSERT_FALSE(frames.empty());
      EXPECT_EQ(frames, MadeOnTheSpot(clip));
    }
    const engine::AudioClip other{"not-handed-over", 0.2f};
    EXPECT_EQ(ahead.Take(other), MadeOnTheSpot(other));
  }
}

// Without threads the clips are made one a call; a clip already taken is not made again.
TEST(ClipsAheadTest, MakingAheadOnTheCallersThreadTakesOneWaitingClipACall) {
  const std::vector<engine::AudioClip> clips{{"fire-music", 4.0f}, {"hit", 0.3f}, {"coin", 0.4f}};
  app::ClipsAhead ahead(clips, kRate, kStereo);
  EXPECT_EQ(ahead.Take(clips[1]), MadeOnTheSpot(clips[1]));
  EXPECT_TRUE(ahead.MakeNext());
  EXPECT_TRUE(ahead.MakeNext());
  EXPECT_FALSE(ahead.MakeNext()) << "the taken clip is no longer waiting";
  for (const engine::AudioClip& clip : {clips[2], clips[0]}) {
    SCOPED_TRACE(clip.name);
    EXPECT_EQ(ahead.Take(clip), MadeOnTheSpot(clip));
  }
}

}  // namespace
