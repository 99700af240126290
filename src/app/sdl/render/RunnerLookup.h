#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The runner stands at the top of the level scene: looking there spares a search through the
// thousands of objects of a level. Null when the scene has no active runner.
const engine::GameObject* FindRunner(engine::Scene& scene);
// The runner's child that spins the knives, the one in hand active among them.
inline constexpr std::string_view kKnifeHolderName = "knife holder";
// The first direct child of that name, or null.
const engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name);

}  // namespace app
