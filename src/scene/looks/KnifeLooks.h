#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr int kKnifeLookCount = 10;

// The look of one of the runner's knives, from the humble kitchen knife (0) to the crystal
// sword (9), each grander than the one before. In the knife's own space the hub it spins about
// is the origin, the blade points along +y with its edge towards +x and its flat faces ±z, and no
// blade reaches further than 0.62 from the hub. Throws std::invalid_argument for another knife.
// Returns the look's root.
engine::GameObject& BuildKnifeLook(engine::Scene& scene, engine::GameObject& parent, int knife);

}  // namespace scene
