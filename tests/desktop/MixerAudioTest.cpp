/*
 * Plays sources through the mixer on SDL's dummy driver, and on a driver that does not exist, to
 * check channels, output format and the silent fallback. Each test sets the driver variable first,
 * then builds the audio object, and reads the result from SDL_mixer's own state and from the
 * diagnostics text. The driver object is declared first and so destroyed last, after the audio
 * object.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "app/sdl/audio/MixerAudio.h"
#include "engine/audio/AudioSource.h"

namespace {

// Picks SDL's audio driver for one test and puts the environment back afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // Copied into a string because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  // A copy would restore the environment a second time, perhaps over a later test's choice.
  AudioDriver(const AudioDriver&) = delete;
  AudioDriver& operator=(const AudioDriver&) = delete;
  ~AudioDriver() {
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> previous_;
};

engine::AudioSource SourceOf(const engine::AudioClip& clip, bool loop) {
  engine::AudioSource source;
  // Keeps only the clip's address, so the clip must outlive the source.
  source.clip = &clip;
  source.loop = loop;
  source.volume = 0.5f;
  return source;
}

TEST(MixerAudioTest, EachSourcePlaysOnItsOwnChannelUntilStopped) {
  const AudioDriver driver("dummy");
  const engine::AudioClip music{"fire-music", 8.0f};
  // Left out of the list given to the mixer below, to show that a clip it was not told of still
  // plays.
  const engine::AudioClip unknown{"hum", 0.5f};
  std::ostringstream diagnostics;
  app::MixerAudio audio({music}, diagnostics);
  ASSERT_TRUE(audio.audible()) << diagnostics.str();

  const engine::AudioSource first = SourceOf(music, true);
  const engine::AudioSource second = SourceOf(unknown, true);
  audio.Play(first);
  audio.Play(second);
  // Channel -1 asks SDL_mixer for the number of channels playing.
  EXPECT_EQ(Mix_Playing(-1), 2);
  audio.Play(first);
  EXPECT_EQ(Mix_Playing(-1), 2) << "a source played again must restart, not add a voice";
  audio.Stop(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  audio.Stop(second);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(diagnostics.str(), "");
}

// The clips are synthesised in one channel, and kept and mixed in one.
TEST(MixerAudioTest, TheClipsAreMixedInOneChannel) {
  const AudioDriver driver("dummy");
  std::ostringstream diagnostics;
  const app::MixerAudio audio({}, diagnostics);
  ASSERT_TRUE(audio.audible()) << diagnostics.str();
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // Returns how often the device has been opened, so 1 also shows that there is a single open.
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(rate, 44100);
}

TEST(MixerAudioTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
  const AudioDriver driver("no-such-driver");
  const engine::AudioClip coin{"coin", 0.2f};
  std::ostringstream diagnostics;
  app::MixerAudio audio({coin}, diagnostics);
  EXPECT_FALSE(audio.audible());
  audio.SynthesiseAhead();
  const engine::AudioSource source = SourceOf(coin, false);
  audio.Play(source);
  audio.Stop(source);
  const std::string said = diagnostics.str();
  EXPECT_EQ(said.rfind("slice-runner: no sound: ", 0), 0u) << said;
  // The first line break is the last character, so exactly one line was written by all the calls
  // above.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

}  // namespace
