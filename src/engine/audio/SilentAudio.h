#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// The sound output of a platform without one: every sound is silent.
class SilentAudio final : public AudioBackend {
 public:
  void Play(const AudioSource&) override {}
  void Stop(const AudioSource&) override {}
};

}  // namespace engine
