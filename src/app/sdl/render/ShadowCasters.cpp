#include "app/sdl/render/ShadowCasters.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "scene/looks/RoadLooks.h"

namespace app {
namespace {

// A hair above the road's top, which is level with the runner's feet.
constexpr float kGroundLift = 0.02f;
constexpr float kWallDarkness = 0.65f;
// A wall's shadow reaches a little beyond its bricks, as light under a wall's foot would be.
constexpr glm::vec2 kWallSpread{0.15f, 0.35f};
constexpr float kWallSoftness = 0.35f;
constexpr float kFlyingDarkness = 0.55f;
// Props stand in the open light beside the road: a softer shadow than the road's.
constexpr float kGroundedDarkness = 0.4f;
// Blobs are solid in their middle and fade over this share of their radius.
constexpr float kSoftShare = 0.6f;
// A brick this high above the road casts no shadow worth drawing.
constexpr float kFlyingFadeHeight = 3.5f;

bool OnRoad(float x) { return std::abs(x) <= scene::kRoadOuterHalfWidth; }

}  // namespace

void ShadowCasters::Clear() {
  blobs_.clear();
  walls_.clear();
  wallsAdded_ = false;
}

void ShadowCasters::AddRenderer(const engine::MeshRenderer& renderer, const WorldPose& pose) {
  if (renderer.groundShadowRadius > 0) AddGrounded(renderer, pose);
  if (!renderer.castShadow) return;
  const engine::Rigidbody* body = renderer.gameObject().GetComponent<engine::Rigidbody>();
  if (!body) return;
  if (body->isKinematic()) {
    AddToWall(renderer.transform().parent(), pose);
  } else {
    AddFlying(pose);
  }
}

void ShadowCasters::AddStanding(glm::vec3 foot, float radius, float darkness) {
  if (!OnRoad(foot.x)) return;
  blobs_.push_back({{foot.x, kGroundLift, foot.z}, darkness, {radius, radius}, radius * kSoftShare});
}

void ShadowCasters::AddBlobs(const std::vector<ShadowBlob>& blobs) {
  blobs_.insert(blobs_.end(), blobs.begin(), blobs.end());
}

const std::vector<ShadowBlob>& ShadowCasters::Blobs() {
  if (!wallsAdded_) {
    for (const Footprint& wall : walls_) {
      const glm::vec2 centre = (wall.min + wall.max) * 0.5f;
      const glm::vec2 half = (wall.max - wall.min) * 0.5f + kWallSpread;
      blobs_.push_back({{centre.x, kGroundLift, centre.y}, kWallDarkness, half, kWallSoftness});
    }
    wallsAdded_ = true;
  }
  return blobs_;
}

void ShadowCasters::AddToWall(const engine::Transform* wall, const WorldPose& pose) {
  const glm::vec2 half{0.5f * std::abs(pose.scale.x), 0.5f * std::abs(pose.scale.z)};
  const glm::vec2 at{pose.position.x, pose.position.z};
  // The bricks of a wall follow each other in the draw list.
  if (walls_.empty() || walls_.back().wall != wall) {
    const auto found = std::find_if(walls_.begin(), walls_.end(),
                                    [wall](const Footprint& footprint) { return footprint.wall == wall; });
    if (found == walls_.end()) {
      walls_.push_back({wall, at - half, at + half});
      return;
    }
    std::iter_swap(found, walls_.end() - 1);
  }
  Footprint& footprint = walls_.back();
  footprint.min = glm::min(footprint.min, at - half);
  footprint.max = glm::max(footprint.max, at + half);
}

void ShadowCasters::AddGrounded(const engine::MeshRenderer& renderer, const WorldPose& pose) {
  const engine::Transform* parent = renderer.transform().parent();
  if (!parent) return;
  const WorldPose ground = WorldPose::Of(*parent);
  const float radius = renderer.groundShadowRadius * std::abs(ground.scale.x);
  blobs_.push_back({{pose.position.x, ground.position.y + kGroundLift, pose.position.z},
                    kGroundedDarkness,
                    {radius, radius},
                    radius * kSoftShare});
}

void ShadowCasters::AddFlying(const WorldPose& pose) {
  const float height = pose.position.y;
  if (height < 0 || !OnRoad(pose.position.x)) return;
  const float fade = 1 - height / kFlyingFadeHeight;
  if (fade <= 0) return;
  const float radius = 0.5f * std::max(std::abs(pose.scale.x), std::abs(pose.scale.z)) + 0.1f * height;
  blobs_.push_back({{pose.position.x, kGroundLift, pose.position.z},
                    kFlyingDarkness * fade,
                    {radius, radius},
                    radius * kSoftShare});
}

}  // namespace app
