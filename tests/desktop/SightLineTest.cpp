// What stands between the camera and the runner fades out of the way; nothing else does.
#include <gtest/gtest.h>

#include "app/sdl/render/SightLine.h"

namespace {

using app::SightLine;

// The camera as it follows a run: above and 7 units behind a runner at z = 20.
const SightLine kRun({0, 6, 13}, {0.5f, 0, 20});

TEST(SightLineTest, ABrickOrAPostOnTheWayToTheRunnerIsSeeThroughAndNothingElse) {
  struct Case {
    const char* what;
    glm::vec3 centre;
    float radius;
    float opacity;
  };
  const Case cases[] = {
      {"a brick of a wall just passed, on the line", {0.3f, 2.2f, 17.5f}, 0.3f, SightLine::kSeeThrough},
      {"a brick flying about the runner's head", {0.45f, 1.6f, 19}, 0.25f, SightLine::kSeeThrough},
      {"a low brick in front of the runner's legs", {0.45f, 0.85f, 19.1f}, 0.1f, SightLine::kSeeThrough},
      {"a brick well beside the line", {-2.5f, 1, 17.5f}, 0.3f, 1},
      {"a brick beyond the runner", {0.5f, 1, 23}, 0.3f, 1},
      {"the knife in the runner's hand", {0.7f, 0.9f, 20.3f}, 0.3f, 1},
      {"a road element under the line", {0, -0.1f, 17}, 3.5f, 1},
      {"something behind the camera", {0, 6.5f, 11}, 0.3f, 1},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(kRun.Opacity(c.centre, c.radius), c.opacity) << c.what;
}

TEST(SightLineTest, OpacityComesBackGraduallyAwayFromTheLine) {
  const float near = kRun.Opacity({1.25f, 2.2f, 17.5f}, 0.3f);
  EXPECT_GT(near, SightLine::kSeeThrough);
  EXPECT_LT(near, 1);
  EXPECT_LT(near, kRun.Opacity({1.45f, 2.2f, 17.5f}, 0.3f));
}

TEST(SightLineTest, WithoutARunnerEverythingIsOpaque) {
  EXPECT_FLOAT_EQ(SightLine().Opacity({0, 1, 1}, 0.2f), 1);
}

}  // namespace
