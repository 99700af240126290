#pragma once

#include <iosfwd>
#include <vector>

namespace app {

// The median, 99th percentile and maximum of the frame times seen, in milliseconds, and the worst
// frame once the first second is over (the launch's own work done, what a player feels as a hitch).
struct FrameTimeSummary {
  int frames = 0;
  double medianMs = 0;
  double p99Ms = 0;
  double maxMs = 0;
  double maxAfterFirstSecondMs = 0;
};

// Collects how long each frame took, from one frame's start to the next's.
class FrameStats {
 public:
  void Add(double seconds) { seconds_.push_back(seconds); }
  // Nearest-rank percentiles; all zero without frames.
  FrameTimeSummary Summarize() const;

 private:
  std::vector<double> seconds_;
};

// One line: "frames N: median X ms, 99th percentile Y ms, max Z ms, max after the first second W ms".
void PrintFrameTimes(const FrameTimeSummary& summary, std::ostream& out);

}  // namespace app
