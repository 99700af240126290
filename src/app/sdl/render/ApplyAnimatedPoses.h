#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// Poses every animated model of the scene for the frame about to be drawn: each boss look with an
// enabled animator on an active object takes the pose of its animator's current state and time.
// Lists the looks it posed in `posed`.
void ApplyAnimatedPoses(engine::Scene& scene, std::vector<const engine::GameObject*>& posed);

}  // namespace app
