#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace game {
class Weapon;
}

namespace scene {

// The runner's ten knives under the spinning holder, in the order they are unlocked, each a
// Weapon with its own name and look. Only the first is shown; the player shows the current one.
std::vector<game::Weapon*> BuildKnives(engine::Scene& scene, engine::GameObject& holder);

}  // namespace scene
