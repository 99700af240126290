#pragma once

#include "scene/looks/GroundTiles.h"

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

// One scenery as a single object under parent, to be placed at the origin: a giant kitchen table
// set with plates and cutlery, a farm with fences, trees, hay and barns, or a beach between the
// road and the sea with palms and parasols. Nothing of it stands on the road or its kerbs. It is
// built inactive: the game switches one on. Returns its root.
engine::GameObject& BuildEnvironmentLook(engine::Scene& scene, engine::GameObject& parent,
                                         Environment environment);

}  // namespace scene
