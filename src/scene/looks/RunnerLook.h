#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

// Where the knife spins, in the runner's space: in front of the runner and above its head, high
// enough that from the run camera the whole of the largest knife's sweep shows above the head,
// whichever way it points.
inline constexpr engine::Vector3 kKnifeHub{0, 1.76f, 0.55f};

// A cheerful little cook about 1.35 units tall, standing on y = 0 and facing the road ahead (+z),
// with both arms reaching forwards to hold the tray. Returns the look's root.
engine::GameObject& BuildRunnerLook(engine::Scene& scene, engine::GameObject& parent);

// The round serving tray in the runner's hands, in the runner's space. Returns its root.
engine::GameObject& BuildTrayLook(engine::Scene& scene, engine::GameObject& parent);

}  // namespace scene
