#pragma once

#include "scene/looks/GroundTiles.h"
#include "scene/looks/LookParts.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

enum class Environment { Kitchen, Farm, Seaside };
inline constexpr int kEnvironmentCount = 3;

// The scenery runs along both sides of the road from here to kSceneryEndZ.
inline constexpr float kSceneryStartZ = -15;
inline constexpr float kSceneryEndZ = 420;
// Height of the ground beside the road, a little below the road's top at y = 0.
inline constexpr float kGroundTop = -0.25f;

// Each scenery's ground runs from kSceneryStartZ to kSceneryEndZ, this far out on either side.
float GroundHalfWidth(Environment environment);
GroundRect SceneryGround(float halfWidth);

// Ground is left out under the road along the whole scenery. Beyond the road every level has
// (kRoadFootprint), the cut is laid again as one tile of that ground: a level's road and arena
// lie over its start, which the level moves on beyond its arena once built (StartGroundAt).
GroundRect RoadCut();
engine::GameObject& AddGroundUnderRoad(const Parts& parts, const GroundSlab& slab, Paint paint);
// Starts a tile laid by AddGroundUnderRoad at z, or switches it off when z lies beyond its end.
void StartGroundAt(engine::GameObject& tile, float z);

// One scenery as a single object under parent, to be placed at the origin: a giant kitchen table
// set with plates and cutlery, a farm with fences, trees, hay and barns, or a beach between the
// road and the sea with palms and parasols. Nothing of it stands on the road or its kerbs. It is
// built inactive: the game switches one on.
struct SceneryLook {
  engine::GameObject* root;
  // Its ground under the road, from AddGroundUnderRoad.
  engine::GameObject* groundUnderRoad;
};
SceneryLook BuildEnvironmentLook(engine::Scene& scene, engine::GameObject& parent, Environment environment);

}  // namespace scene
