#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip on its object through the scene's audio service. Playback is timed in
// unscaled time, so a paused game (time scale 0) does not hold a sound forever.
class AudioSource : public Behaviour<AudioSource> {
 public:
  AudioSource() = default;
  // A copy has the clip and settings of its original but has not started playing.
  AudioSource(const AudioSource& other)
      : Behaviour(other), clip(other.clip), volume(other.volume), loop(other.loop) {}

  const AudioClip* clip = nullptr;
  float volume = 1;
  bool loop = false;

  // Starts the clip from its beginning; without a clip there is nothing to play.
  void Play();
  void Stop();
  // From Play until Stop, or until a non-looping clip has run its length.
  bool isPlaying() const;

 private:
  void OnDisable() override;

  bool started_ = false;
  double startedAt_ = 0;
};

}  // namespace engine
