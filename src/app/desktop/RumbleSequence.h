#pragma once

#include <optional>
#include <vector>

#include "app/sdl/platform/RumblePulse.h"

namespace app {

// Plays a pattern's pulses out over time, each handed out once when its moment has come.
// Times are real seconds on the game loop's clock.
class RumbleSequence {
 public:
  // Replaces the running pattern and hands back its pulses due at once. The rest are timed from
  // the latest moment Advance saw, or from the first Advance when there was none yet.
  std::vector<RumblePulse> Begin(std::vector<RumblePulse> pulses);
  // The pulses that have come due by now.
  std::vector<RumblePulse> Advance(double now);

 private:
  std::vector<RumblePulse> TakeDue(double elapsed);

  std::vector<RumblePulse> pending_;
  std::optional<double> now_;
  std::optional<double> startedAt_;
};

}  // namespace app
