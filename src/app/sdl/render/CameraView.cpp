#include "app/sdl/render/CameraView.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "app/sdl/render/WorldPose.h"
#include "engine/render/Camera.h"

namespace app {
namespace {

glm::vec4 Normalized(glm::vec4 plane) { return plane / glm::length(glm::vec3(plane)); }

}  // namespace

CameraView::CameraView(const engine::Camera& camera, int width, int height, float farthest)
    : farthest_(farthest),
      pixelsPerUnitAtUnitDepth_(static_cast<float>(height) / 2 /
                                glm::tan(glm::radians(camera.fieldOfView) / 2)) {
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const WorldPose pose = WorldPose::Of(camera.transform());
  // A camera's scale does not stretch its picture.
  const glm::mat4 world = PoseMatrix(pose.position, pose.rotation, engine::Vector3::one());
  // The engine's view space is left-handed with +z ahead, as GL's clip space is: no flip needed.
  const glm::mat4 lens = glm::translate(glm::mat4(1), glm::vec3(camera.lensShift.x, camera.lensShift.y, 0));
  const glm::mat4 projection = lens * glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect,
                                                            camera.nearClipPlane, camera.farClipPlane);
  viewProjection_ = projection * glm::inverse(world);
  eye_ = glm::vec3(world[3]);
  right_ = glm::vec3(world[0]);
  up_ = glm::vec3(world[1]);
  forward_ = glm::vec3(world[2]);
  // Each clip plane from the rows of the combined matrix, the usual way.
  const glm::mat4 rows = glm::transpose(viewProjection_);
  planes_ = {Normalized(rows[3] + rows[0]), Normalized(rows[3] - rows[0]), Normalized(rows[3] + rows[1]),
             Normalized(rows[3] - rows[1]), Normalized(rows[3] + rows[2])};
}

bool CameraView::Sees(glm::vec3 centre, float radius) const {
  const glm::vec3 offset = centre - eye_;
  const float reach = farthest_ + radius;
  if (glm::dot(offset, offset) > reach * reach) return false;
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

// A member's centre lies up to radius - memberRadius from the centre.
bool CameraView::ReachesAll(glm::vec3 centre, float radius, float memberRadius) const {
  return glm::length(centre - eye_) <= farthest_ - (radius - 2 * memberRadius);
}

bool CameraView::FramesAll(glm::vec3 centre, float radius, float memberRadius) const {
  const float slack = radius - 2 * memberRadius;
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < slack) return false;
  }
  return true;
}

float CameraView::Depth(glm::vec3 point) const { return glm::dot(point - eye_, forward_); }

float CameraView::PixelRadius(float radius, float depth) const {
  // Anything reaching the camera's plane could fill the screen.
  if (depth <= radius) return pixelsPerUnitAtUnitDepth_;
  return radius * pixelsPerUnitAtUnitDepth_ / depth;
}

}  // namespace app
