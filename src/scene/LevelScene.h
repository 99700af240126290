#pragma once

namespace engine {
class Scene;
}

namespace scene {

// The level scene, the game's one scene: its managers first (they register in the game's
// registry before anything uses them), then the templates, the road, the scenery and the
// generator that builds the level from the saved level number.
void BuildLevelScene(engine::Scene& scene);

}  // namespace scene
