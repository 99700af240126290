#pragma once

namespace engine {

class AudioSource;

// The platform's sound output. It reads clip, volume and loop from the source it is handed.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(const AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;
};

}  // namespace engine
