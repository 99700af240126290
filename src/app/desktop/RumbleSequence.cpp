#include "app/desktop/RumbleSequence.h"

#include <algorithm>

namespace app {
namespace {

// Clock seconds minus a start lose a little precision; a pulse exactly due must not wait a frame.
constexpr double kTimeSlack = 1e-9;

}  // namespace

std::vector<RumblePulse> RumbleSequence::Begin(std::vector<RumblePulse> pulses) {
  pending_ = std::move(pulses);
  std::stable_sort(pending_.begin(), pending_.end(),
                   [](const RumblePulse& a, const RumblePulse& b) { return a.start < b.start; });
  startedAt_ = now_;
  return TakeDue(0);
}

std::vector<RumblePulse> RumbleSequence::Advance(double now) {
  now_ = now;
  if (!startedAt_) startedAt_ = now;
  return TakeDue(now - *startedAt_);
}

std::vector<RumblePulse> RumbleSequence::TakeDue(double elapsed) {
  const auto firstLater = std::find_if(pending_.begin(), pending_.end(), [elapsed](const RumblePulse& pulse) {
    return pulse.start > elapsed + kTimeSlack;
  });
  std::vector<RumblePulse> due(pending_.begin(), firstLater);
  pending_.erase(pending_.begin(), firstLater);
  return due;
}

}  // namespace app
