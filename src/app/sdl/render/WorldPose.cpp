/*
 * Composes world poses from parent to child and turns them into matrices for drawing.
 */
#include "app/sdl/render/WorldPose.h"

#include <glm/gtc/quaternion.hpp>

namespace app {

WorldPose WorldPose::Of(const engine::Transform& transform) {
  const engine::Transform* parent = transform.parent();
  if (!parent) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
  return Of(*parent).Child(transform);
}

// The offset is scaled, then rotated, then moved: an unrotated parent at x = 1 with scale 2 puts a
// child at local x = 3 at 7.
WorldPose WorldPose::Child(const engine::Transform& child) const {
  return {position + rotation * engine::Vector3::Scale(scale, child.localPosition()),
          rotation * child.localRotation(), engine::Vector3::Scale(scale, child.localScale())};
}

WorldPose WorldPoseCache::Of(const engine::Transform& transform) {
  const engine::Transform* parent = transform.parent();
  if (!parent) return WorldPose::Of(transform);
  // Only the parent's address is checked, so a cache must not outlive a frame in which parents
  // move.
  if (parent != parent_) {
    parent_ = parent;
    parentPose_ = WorldPose::Of(*parent);
  }
  return parentPose_.Child(transform);
}

glm::mat4 WorldPose::Matrix() const { return PoseMatrix(position, rotation, scale); }

glm::vec3 ToGlm(engine::Vector3 vector) { return {vector.x, vector.y, vector.z}; }

glm::mat4 PoseMatrix(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
  // This glm constructor takes w first.
  glm::mat4 matrix = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
  // Scaling the columns applies the scale before the rotation.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = glm::vec4(ToGlm(position), 1);
  return matrix;
}

}  // namespace app
