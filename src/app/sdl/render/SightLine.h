#pragma once

#include <array>
#include <glm/vec3.hpp>

namespace app {

// The lines from the camera to the runner's chest and knees: what stands on them, near enough to hide the
// runner, is drawn see-through, as a wall just passed or bricks flying about the boss would otherwise bury
// the runner for a moment. Only things of about a brick's or a post's size fade; the road and the ground,
// which the line runs over, never do.
class SightLine {
 public:
  // Everything opaque: for a scene without a runner.
  SightLine() = default;
  SightLine(glm::vec3 eye, glm::vec3 runnerFoot);

  // The opacity to draw a thing with, given its bounding sphere: 1 off the line, down to
  // kSeeThrough on it.
  float Opacity(glm::vec3 centre, float radius) const;
  // Whether anything within the sphere might be drawn with an opacity under 1.
  bool MayFade(glm::vec3 centre, float radius) const;

  static constexpr float kSeeThrough = 0.3f;

 private:
  struct Line {
    glm::vec3 along;
    // How far the line runs from the eye before it stops short of the runner.
    float reach;
  };

  bool active_ = false;
  glm::vec3 eye_{};
  std::array<Line, 2> lines_{};
};

}  // namespace app
