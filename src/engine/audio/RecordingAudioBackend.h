#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One call the game made to the sound output.
struct AudioCall {
  enum class Kind { Play, Stop };
  Kind kind = Kind::Play;
  std::string source;  // name of the source's object
  std::string clip;
  float volume = 1;
  bool loop = false;

  bool operator==(const AudioCall&) const = default;
};

// A sound output that only writes down what it was asked to do, in order: for headless runs and tests.
class RecordingAudioBackend final : public AudioBackend {
 public:
  void Play(const AudioSource& source) override;
  void Stop(const AudioSource& source) override;

  const std::vector<AudioCall>& calls() const { return calls_; }

 private:
  void Record(AudioCall::Kind kind, const AudioSource& source);

  std::vector<AudioCall> calls_;
};

}  // namespace engine
