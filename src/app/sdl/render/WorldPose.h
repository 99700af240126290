#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace app {

// Where an object is in the world, composed exactly as Transform composes position(), rotation()
// and lossyScale(), but in one walk up the parents instead of three.
struct WorldPose {
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale{1, 1, 1};

  static WorldPose Of(const engine::Transform& transform);
  // The pose of a child of the object at this pose.
  WorldPose Child(const engine::Transform& child) const;

  // Translation, then rotation, then scale, applied to a point as a column vector.
  glm::mat4 Matrix() const;
};

// Poses within one frame, remembering the last parent's: siblings such as the bricks of a wall
// follow each other in the draw lists, and their parents' chain is then walked once.
class WorldPoseCache {
 public:
  WorldPose Of(const engine::Transform& transform);

 private:
  const engine::Transform* parent_ = nullptr;
  WorldPose parentPose_;
};

glm::vec3 ToGlm(engine::Vector3 vector);
glm::mat4 PoseMatrix(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale);

}  // namespace app
