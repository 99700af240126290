#pragma once

namespace engine {
class Scene;
}

namespace app {

// Poses every animated model of the scene for the frame about to be drawn: each boss look takes
// the pose of its animator's current state and time.
void ApplyAnimatedPoses(engine::Scene& scene);

}  // namespace app
