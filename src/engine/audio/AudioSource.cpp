#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::Play() {
  if (!clip) return;
  started_ = true;
  startedAt_ = time().realSeconds();
  services().audio().Play(*this);
}

void AudioSource::Stop() {
  started_ = false;
  services().audio().Stop(*this);
}

bool AudioSource::isPlaying() const {
  if (!started_ || !clip) return false;
  return loop || time().realSeconds() - startedAt_ < clip->lengthSeconds;
}

// A disabled or destroyed source must not keep sounding: the backend would outlive it.
void AudioSource::OnDisable() {
  if (isPlaying()) Stop();
}

// A copy of a playing source is silent until it is played itself.
}  // namespace engine
