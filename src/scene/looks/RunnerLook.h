#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// Where the knife spins, in the runner's space: just in front of the tray at chest height, so the
// longest blade sweeps the ingredients on the road and shows above and beside the runner.
inline constexpr engine::Vector3 kKnifeHub{0, 0.9f, 0.7f};

// A cheerful little cook about 1.35 units tall, standing on y = 0 and facing the road ahead (+z),
// with both arms reaching forwards to hold the tray. Returns the look's root.
engine::GameObject& BuildRunnerLook(engine::Scene& scene, engine::GameObject& parent);

// The round serving tray in the runner's hands, in the runner's space. Returns its root.
engine::GameObject& BuildTrayLook(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scene
