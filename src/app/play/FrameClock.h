#pragma once

namespace app {

// The fixed frame of a headless run (and of the window with --fixed-step).
inline constexpr double kFixedFrameSeconds = 1.0 / 60.0;

// Whether a clock made of such frames has come to a moment: sums of 1/60 drift by rounding, so
// a moment a hair ahead counts as come.
inline bool Reached(double now, double moment) {
  constexpr double kRoundingSlack = 1e-9;
  return now >= moment - kRoundingSlack;
}

}  // namespace app
