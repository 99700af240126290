#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "app/sdl/render/WorldPose.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace app {

// A soft dark patch on the ground: a rounded rectangle (a disc when both half sizes match) that
// fades out over its last `softness` units.
struct ShadowBlob {
  glm::vec3 centre;
  float darkness;
  glm::vec2 halfSize;
  float softness;
  float unused = 0;  // keeps blobs 16-byte aligned for the instance buffer
};

// Works out a frame's blob shadows from what is drawn: one under each wall of resting bricks, one
// under each brick in flight that fades as it rises, and one under each ingredient, the runner and
// the boss, on the road, where depth is hard to judge without them; and one under each prop or
// post that asks for one, on the ground it stands on.
class ShadowCasters {
 public:
  void Clear();
  // A renderer on an object with a rigid body is a brick: resting (kinematic) it adds to its wall's
  // footprint, simulated it casts its own shadow. A renderer with a ground shadow radius casts
  // that; any other renderer casts none.
  void AddRenderer(const engine::MeshRenderer& renderer, const WorldPose& pose);
  // Something standing on the road whose shadow spans `radius` around its foot point.
  void AddStanding(glm::vec3 foot, float radius, float darkness);
  // Blobs worked out before, by casters of their own.
  void AddBlobs(const std::vector<ShadowBlob>& blobs);
  // The frame's blobs, the walls' included.
  const std::vector<ShadowBlob>& Blobs();

 private:
  struct Footprint {
    const engine::Transform* wall;
    glm::vec2 min;
    glm::vec2 max;
  };

  void AddToWall(const engine::Transform* wall, const WorldPose& pose);
  void AddFlying(const WorldPose& pose);
  void AddGrounded(const engine::MeshRenderer& renderer, const WorldPose& pose);

  std::vector<ShadowBlob> blobs_;
  std::vector<Footprint> walls_;
  bool wallsAdded_ = false;
};

}  // namespace app
