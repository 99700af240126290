#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr int kKnifeLookCount = 10;

// The look of one of the runner's knives, from the humble kitchen knife (0) to the crystal
// sword (9), each grander than the one before. The blade points along +y with its edge towards
// +x and its flat faces ±z, and every part is outlined by a glowing band and a thin dark line just
// behind it (+z). The knife twirls about the middle of its length, which the look's root places
// at the origin, scaled so that the first knife is about as long as the runner is tall and each
// later one a little longer. Throws std::invalid_argument for another knife. Returns the look's
// root.
engine::GameObject& BuildKnifeLook(engine::Scene& scene, engine::GameObject& parent, int knife);

}  // namespace scene
