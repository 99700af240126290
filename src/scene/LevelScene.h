#pragma once

namespace engine {
class Scene;
}

namespace scene {

// The level scene, the game's one scene (build index 0): its managers first (they register in
// the game's registry at their creation), then the templates, the road, the scenery, the
// generator, the camera rig, the runner and the UI, and last the game manager, whose creation
// step builds the level from the saved progress and opens it on the boss intro.
void BuildLevelScene(engine::Scene& scene);

}  // namespace scene
