#include "app/sdl/render/SightLine.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace app {
namespace {

// The runner's chest and knees: lines to both keep the whole figure in sight.
constexpr glm::vec3 kChest{0, 0.9f, 0};
constexpr glm::vec3 kKnees{0, 0.3f, 0};
// What stands this near the runner is the runner's own (the knife) or was just hit: it stays.
constexpr float kClearOfRunner = 0.9f;
// The runner's half width and a little more: what comes this near a line hides a part of it.
constexpr float kHalfWidth = 0.45f;
// Over this much farther out a thing comes back to full opacity.
constexpr float kFadeWidth = 0.35f;
// Bigger things are the road, the ground and the walls of the arena, which the line runs over.
constexpr float kLargestFading = 1.6f;

}  // namespace

SightLine::SightLine(glm::vec3 eye, glm::vec3 runnerFoot) : active_(true), eye_(eye) {
  const glm::vec3 targets[] = {runnerFoot + kChest, runnerFoot + kKnees};
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const glm::vec3 line = targets[i] - eye;
    const float length = glm::length(line);
    lines_[i] = {length > 0 ? line / length : glm::vec3(0, 0, 1), length - kClearOfRunner};
  }
}

bool SightLine::MayFade(glm::vec3 centre, float radius) const {
  if (!active_) return false;
  const glm::vec3 offset = centre - eye_;
  for (const Line& line : lines_) {
    const float t = glm::dot(offset, line.along);
    if (t < -radius || t > line.reach + radius) continue;
    if (glm::length(offset - line.along * t) - radius < kHalfWidth + kFadeWidth) return true;
  }
  return false;
}

float SightLine::Opacity(glm::vec3 centre, float radius) const {
  if (!active_ || radius > kLargestFading) return 1;
  const glm::vec3 offset = centre - eye_;
  float opacity = 1;
  for (const Line& line : lines_) {
    const float t = glm::dot(offset, line.along);
    if (t < 0 || t > line.reach) continue;
    const float apart = glm::length(offset - line.along * t) - radius;
    const float out = std::clamp((apart - kHalfWidth) / kFadeWidth, 0.0f, 1.0f);
    opacity = std::min(opacity, kSeeThrough + (1 - kSeeThrough) * out);
  }
  return opacity;
}

}  // namespace app
