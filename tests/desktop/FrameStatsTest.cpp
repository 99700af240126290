/*
 * Feeds frame times in seconds into a collector and checks the summary in milliseconds: frame
 * count, median, 99th percentile and two worst-frame figures. A frame's start is the sum of the
 * frames added before it, so the order of adding decides which frames count as after the first
 * second.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/sdl/run/FrameStats.h"

namespace {

TEST(FrameStats, NearestRankMedianAndPercentileAndTheWorstFrame) {
  app::FrameStats stats;
  // 100 frames: 98 of 10 ms, one of 50 ms and one of 200 ms.
  for (int i = 0; i < 98; ++i) stats.Add(0.010);
  stats.Add(0.050);
  // Begins at 98 * 0.010 + 0.050 = 1.03 s, so it is also the worst frame after the first second in
  // the printed line.
  stats.Add(0.200);
  const app::FrameTimeSummary summary = stats.Summarize();
  EXPECT_EQ(summary.frames, 100);
  EXPECT_DOUBLE_EQ(summary.medianMs, 10);
  // Nearest rank takes the 99th of the 100 sorted frames, with no interpolation towards 200.
  EXPECT_DOUBLE_EQ(summary.p99Ms, 50);
  EXPECT_DOUBLE_EQ(summary.maxMs, 200);
  std::ostringstream line;
  app::PrintFrameTimes(summary, line);
  EXPECT_EQ(
      line.str(),
      "frames 100: median 10.00 ms, 99th percentile 50.00 ms, max 200.00 ms, max after the first second "
      "200.00 ms\n");
}

TEST(FrameStats, TheWorstFrameAfterTheFirstSecondLeavesOutTheFramesThatBeganBefore) {
  app::FrameStats stats;
  // The launch's long frame and a hitch at 0.9 s, both begun within the first second.
  stats.Add(0.600);
  for (int i = 0; i < 30; ++i) stats.Add(0.010);
  stats.Add(0.080);
  for (int i = 0; i < 10; ++i) stats.Add(0.010);
  // Begins at 1.08 s.
  stats.Add(0.030);
  for (int i = 0; i < 10; ++i) stats.Add(0.010);
  const app::FrameTimeSummary summary = stats.Summarize();
  EXPECT_DOUBLE_EQ(summary.maxMs, 600);
  EXPECT_DOUBLE_EQ(summary.maxAfterFirstSecondMs, 30);
}

TEST(FrameStats, NoFramesIsAllZeroAndOneFrameIsEveryFigure) {
  EXPECT_EQ(app::FrameStats().Summarize().frames, 0);
  app::FrameStats one;
  one.Add(0.004);
  const app::FrameTimeSummary summary = one.Summarize();
  EXPECT_DOUBLE_EQ(summary.medianMs, 4);
  EXPECT_DOUBLE_EQ(summary.p99Ms, 4);
  EXPECT_DOUBLE_EQ(summary.maxMs, 4);
  // The only frame begins at 0 s, so no frame is left for this figure.
  EXPECT_DOUBLE_EQ(summary.maxAfterFirstSecondMs, 0);
}

}  // namespace
