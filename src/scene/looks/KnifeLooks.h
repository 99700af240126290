#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr int kKnifeLookCount = 10;
// Knives are drawn this much larger than their own space below, so the blade sweeps well clear of
// the runner's body from the run camera.
inline constexpr float kKnifeLookScale = 1.35f;

// The look of one of the runner's knives, from the humble kitchen knife (0) to the crystal
// sword (9), each grander than the one before. In the knife's own space the hub it spins about
// is the origin, the blade points along +y with its edge towards +x and its flat faces ±z, every
// blade is outlined by a glowing rim just behind it (+z), and no blade reaches further than 0.65
// from the hub; the look's root scales all of it by kKnifeLookScale. Throws std::invalid_argument for another
// knife. Returns the look's root.
engine::GameObject& BuildKnifeLook(engine::Scene& scene, engine::GameObject& parent, int knife);

}  // namespace scene
