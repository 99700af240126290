#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace app {

// Counts the sounds started, by the sounds manager's name for each: the field that holds the
// clip, "hit" and "music" for their own sources, "confetti" for the boss's bursts. A sound
// the manager does not know is counted under its clip's name.
class SoundCounter final : public engine::AudioBackend {
 public:
  SoundCounter();
  void Play(const engine::AudioSource& source) override;
  void Stop(const engine::AudioSource&) override {}

  const std::map<std::string, int>& starts() const { return starts_; }

 private:
  std::map<std::string, int> starts_;
};

}  // namespace app
