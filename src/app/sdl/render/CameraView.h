#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Camera;
}

namespace app {

// Anything under a pixel across is not drawn at all.
inline constexpr float kUnseenBelowPixels = 0.5f;

// What a camera sees of the world: its matrices for the shaders, and the test that keeps whatever
// it cannot see (off screen, behind it, or lost in the fog) from costing anything to draw.
class CameraView {
 public:
  // The camera's view through a viewport of this many pixels; nothing beyond farthest units from
  // the camera counts as seen.
  CameraView(const engine::Camera& camera, int width, int height, float farthest);

  const glm::mat4& viewProjection() const { return viewProjection_; }
  glm::vec3 eye() const { return eye_; }
  glm::vec3 right() const { return right_; }
  glm::vec3 up() const { return up_; }

  // Whether any of the sphere might show.
  bool Sees(glm::vec3 centre, float radius) const;
  // For every sphere of memberRadius that lies within the sphere: whether none is lost in the fog,
  // and whether none lies out of the picture's edges or behind the camera; together, whether Sees
  // would hold for each.
  bool ReachesAll(glm::vec3 centre, float radius, float memberRadius) const;
  bool FramesAll(glm::vec3 centre, float radius, float memberRadius) const;
  // The distance along the view axis, for ordering what is drawn.
  float Depth(glm::vec3 point) const;
  // About how many pixels a sphere's radius covers on screen at a depth.
  float PixelRadius(float radius, float depth) const;

 private:
  glm::mat4 viewProjection_;
  glm::vec3 eye_;
  glm::vec3 right_;
  glm::vec3 up_;
  glm::vec3 forward_;
  float farthest_;
  float pixelsPerUnitAtUnitDepth_;
  // Left, right, bottom, top, near; each (normal, offset) with the inside positive.
  std::array<glm::vec4, 5> planes_;
};

}  // namespace app
