#include "app/sdl/run/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace app {
namespace {

// The value at or below which the given fraction of the sorted samples lies (nearest rank).
double Rank(const std::vector<double>& sorted, double fraction) {
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// The longest of the frames that began a second or more after the first one.
double LongestAfterFirstSecond(const std::vector<double>& seconds) {
  double began = 0;
  double longest = 0;
  for (const double frame : seconds) {
    if (began >= 1) longest = std::max(longest, frame);
    began += frame;
  }
  return longest;
}

}  // namespace

FrameTimeSummary FrameStats::Summarize() const {
  if (seconds_.empty()) return {};
  std::vector<double> sorted = seconds_;
  std::sort(sorted.begin(), sorted.end());
  constexpr double kMs = 1000;
  return {static_cast<int>(sorted.size()), Rank(sorted, 0.5) * kMs, Rank(sorted, 0.99) * kMs,
          sorted.back() * kMs, LongestAfterFirstSecond(seconds_) * kMs};
}

void PrintFrameTimes(const FrameTimeSummary& summary, std::ostream& out) {
  const auto previous = out.precision(2);
  const auto flags = out.setf(std::ios::fixed, std::ios::floatfield);
  out << "frames " << summary.frames << ": median " << summary.medianMs << " ms, 99th percentile "
      << summary.p99Ms << " ms, max " << summary.maxMs << " ms, max after the first second "
      << summary.maxAfterFirstSecondMs << " ms\n";
  out.precision(previous);
  out.flags(flags);
}

}  // namespace app
