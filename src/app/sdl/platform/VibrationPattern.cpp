/*
 * Turns rumble pulses, timed in seconds, into alternating on and off milliseconds. The pulses
 * first become sorted stretches that neither overlap nor touch; a walk over those then writes each
 * gap and length.
 */
#include "app/sdl/platform/VibrationPattern.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

struct Stretch {
  int start = 0;
  int end = 0;
};

std::vector<Stretch> Stretches(const std::vector<RumblePulse>& pulses) {
  std::vector<Stretch> stretches;
  for (const RumblePulse& pulse : pulses) {
    const int start = Milliseconds(pulse.start);
    const int end = start + Milliseconds(pulse.duration);
    // A pulse that rounds to 0 ms is dropped, or it could leave a zero entry in the pattern.
    if (end > start && (pulse.lowMotor > 0 || pulse.highMotor > 0)) stretches.push_back({start, end});
  }
  std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) { return a.start < b.start; });
  std::vector<Stretch> merged;
  for (const Stretch& stretch : stretches) {
    // Comparing with the last stretch alone is enough because they are sorted by start.
    if (!merged.empty() && stretch.start <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, stretch.end);
    } else {
      merged.push_back(stretch);
    }
  }
  return merged;
}

}  // namespace

std::vector<int> VibrationPattern(const std::vector<RumblePulse>& pulses) {
  std::vector<int> pattern;
  int at = 0;
  // Stretches 50-150 and 200-300 give 0, 50, 100, 50, 100.
  for (const Stretch& stretch : Stretches(pulses)) {
    if (!pattern.empty()) {
      pattern.push_back(stretch.start - at);
    } else if (stretch.start > 0) {
      // A pattern starts with a vibration: one that waits first vibrates for no time.
      pattern.insert(pattern.end(), {0, stretch.start});
    }
    pattern.push_back(stretch.end - stretch.start);
    at = stretch.end;
  }
  return pattern;
}

}  // namespace app
