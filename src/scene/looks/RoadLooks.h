#pragma once

#include "scene/looks/GroundTiles.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr float kRoadElementLength = 6;
inline constexpr float kRoadWidth = 4.5f;
// Where the kerbs end on each side; scenery keeps beyond this.
inline constexpr float kRoadOuterHalfWidth = 2.55f;
inline constexpr int kRoadElementVariantCount = 3;
// The game places element i at z = 26 + 6 i, y = -0.5, so the element's top at y = 0.5 is the
// world's y = 0.
inline constexpr float kRoadElementTop = 0.5f;
// How far the road's colliders and kerbs reach under its top.
inline constexpr float kRoadSlabDepth = 0.5f;
// The boss arena's floor and the rim around it, centred on the arena's origin.
inline constexpr float kArenaRadius = 5;
inline constexpr float kArenaRimWidth = 0.3f;
inline constexpr float kArenaTop = 0.03f;
// How far beyond its centre the arena's rim covers the road's whole width, less a tuck under it.
float ArenaCoversRoadTo();

// One piece of road in its own space from z = 0 to z = 6, centred on x = 0 and kRoadWidth wide
// between kerbs, its top at y = kRoadElementTop. Variants: 0 plain with dashed lanes between red
// and white kerbs, 1 the same with yellow arrows down the middle lane, 2 blue and white kerbs with
// solid edge lines instead of lanes. Throws std::invalid_argument for another variant. Returns the
// look's root.
engine::GameObject& BuildRoadElementLook(engine::Scene& scene, engine::GameObject& parent, int variant);

// The road before the first element, with its top at y = 0 and a start line: from z = -13 to 26
// when placed at the origin, its kerbs and lanes running on into the elements'.
inline constexpr float kStartRoadFrom = -13;
inline constexpr float kStartRoadTo = 26;
engine::GameObject& BuildStartRoadLook(engine::Scene& scene, engine::GameObject& parent);

// The round arena the boss stands on, centred on its own origin (to be placed at the boss, with
// y = 0 the road's top), and a stretch of road from z = -8 towards it that lies a hair below the
// elements, filling whatever gap the last element leaves.
inline constexpr float kArenaRoadFrom = -8;
inline constexpr float kArenaRoadTo = -2;
inline constexpr float kArenaRoadTop = -0.005f;
engine::GameObject& BuildBossArenaLook(engine::Scene& scene, engine::GameObject& parent);

// The road lies unbroken, kerbs and all, from the start road's beginning to at least the end of
// the shortest level's arena road: that level's boss stands at z = 204.
inline constexpr float kShortestLevelBossZ = 204;
inline constexpr GroundRect kRoadFootprint{-kRoadOuterHalfWidth, kRoadOuterHalfWidth, kStartRoadFrom,
                                           kShortestLevelBossZ + kArenaRoadTo};

}  // namespace scene
