#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr float kFinishStripWidth = 4.5f;
inline constexpr int kTargetRingCount = 4;
// Height of the target's centre above the road.
inline constexpr float kTargetCentreHeight = 1.1f;

// The finish line alone under parent, centred on z = 0 with the road top at y = 0: the checkered
// strip across the road, its light ground the part "checker", and a post with balloons on each
// side beyond the kerbs, so that the line can be seen from far down the road. Returns the look's
// root.
engine::GameObject& BuildFinishLineLook(engine::Scene& scene, engine::GameObject& parent);

// The plain finish line under parent, centred on z = 0 with the road top at y = 0: a checkered
// strip across the road, a post on each side beyond the kerbs and a banner arch between them.
// Returns the look's root.
engine::GameObject& BuildFinishLook(engine::Scene& scene, engine::GameObject& parent);

// Outer radius of a target ring; ring 0 is the outermost, the last the bullseye.
float TargetRingRadius(int ring);

// A round target on a stand, facing the runner (−z), for the finish that swings across the road.
// Its rings are the objects "ring 0" … "ring 3", centred on the target's axis at
// kTargetCentreHeight, unscaled and unturned, each drawing its disc on a child; a ring's game
// component and collider go on the ring object. Returns the look's root.
engine::GameObject& BuildTargetFinishLook(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scene
