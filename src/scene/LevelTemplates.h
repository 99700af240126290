#pragma once

namespace engine {
class Scene;
}
namespace game {
class PrefabsManager;
}

namespace scene {

// Fills the template lists and materials of the level's PrefabsManager: three ingredients with
// fifteen looks each, the bricks and walls, a plain and a target finish, the boss and three road
// elements. Each template is the look plus the game's components, colliders and tags.
void BuildLevelTemplates(engine::Scene& scene, game::PrefabsManager& prefabs);

}  // namespace scene
